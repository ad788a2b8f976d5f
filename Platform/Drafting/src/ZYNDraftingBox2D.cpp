/*
 * Stores the four limits of a 2D box and keeps an atomic count of the boxes alive.
 */
#include "ZYNDraftingBox2D.h"

#include <atomic>

#include "SimViewText.h"

namespace {
std::atomic<long> g_liveBoxes{0};
}  // namespace

ZYNDraftingBox2D::ZYNDraftingBox2D(double xmin, double xmax, double ymin, double ymax)
    : _xmin(xmin), _xmax(xmax), _ymin(ymin), _ymax(ymax) {
  ++g_liveBoxes;
}
// A copy must count itself, because its destructor will take one off again.
ZYNDraftingBox2D::ZYNDraftingBox2D(const ZYNDraftingBox2D& other)
    : _xmin(other._xmin), _xmax(other._xmax), _ymin(other._ymin), _ymax(other._ymax) {
  ++g_liveBoxes;
}
ZYNDraftingBox2D::~ZYNDraftingBox2D() { --g_liveBoxes; }

namespace sim::drafting {
long LiveDraftingBoxes() { return g_liveBoxes.load(); }
}  // namespace sim::drafting
