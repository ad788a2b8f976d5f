/*
 * Implements the 2D representations that are created with `new`: bags, fills, and pixel and vector
 * images. The class's allocation operators count the live blocks and can refuse one chosen
 * allocation, which lets callers' out-of-memory paths be exercised. Bags own their children and
 * image representations hold a reference to their image, so deleting a top bag releases the whole
 * tree. Bounding boxes are computed from the current content on each call.
 */
#include "ZYN2DRep.h"

#include <algorithm>
#include <cstdlib>

#include "SimGraphics.h"
#include "SimReset.h"
#include "ZYNPixelImage.h"
#include "ZYNVectorImage.h"

namespace {
// Allocations still to succeed before one is refused; negative refuses none.
int g_refuse = -1;
long g_live = 0;
// The live count is not reset, because blocks still allocated will be subtracted when they are
// freed.
const bool g_reset = sim::RegisterReset([] { g_refuse = -1; });
}  // namespace

namespace sim::visu {
void RefuseRepAllocation(int nth) { g_refuse = nth; }
long LiveReps() { return g_live; }
}  // namespace sim::visu

void* ZYN2DRep::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // With 2, two allocations succeed and the third is refused. The decrement then leaves -1, so
  // later ones succeed again.
  if (g_refuse >= 0 && g_refuse-- == 0) return nullptr;
  void* p = std::malloc(size);
  if (p) ++g_live;
  return p;
}

void* ZYN2DRep::operator new(std::size_t size) {
  // Goes through the form above, so plain `new` is counted and refused alike, but reports a
  // refusal by throwing.
  void* p = operator new(size, std::nothrow);
  if (!p) throw std::bad_alloc();
  return p;
}

void ZYN2DRep::operator delete(void* p) noexcept {
  if (!p) return;
  --g_live;
  std::free(p);
}

ZYN2DRep::~ZYN2DRep() = default;

ZYN2DBagRep::~ZYN2DBagRep() {
  // The bag owns its children, so a representation may be in one bag at most, and must not be
  // deleted elsewhere while it is there.
  for (ZYN2DRep* child : _children) delete child;
}

void ZYN2DBagRep::AddChild(ZYN2DRep& child) {
  // A bag inside itself would make GetBoundingBox recurse without end and the destructor delete it
  // twice.
  if (&child == this) return;
  // Adding a child again moves it to the end instead of listing it twice, which would delete it
  // twice.
  RemoveChild(child);
  _children.push_back(&child);
}

void ZYN2DBagRep::RemoveChild(ZYN2DRep& child) {
  // The child is not deleted: ownership goes back to the caller. An unknown child changes nothing.
  _children.erase(std::remove(_children.begin(), _children.end(), &child), _children.end());
}

ZYN2DBoundingBox ZYN2DBagRep::GetBoundingBox() const {
  ZYN2DBoundingBox box;
  for (const ZYN2DRep* child : _children) box += child->GetBoundingBox();
  return box;
}

ZYNDrwFillRep::ZYNDrwFillRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes)
    : _attributes(attributes) {
  // Points are x, y pairs, so 3 points copy 6 floats. The cast comes before use so that the
  // doubled count cannot overflow an int. Null points or a count below 1 leave the outline empty.
  if (points && pointCount > 0) _points.assign(points, points + 2 * static_cast<std::size_t>(pointCount));
}

ZYN2DBoundingBox ZYNDrwFillRep::GetBoundingBox() const {
  ZYN2DBoundingBox box;
  for (std::size_t i = 0; i + 1 < _points.size(); i += 2)
    box += ZYN2DBoundingBox(_points[i], _points[i], _points[i + 1], _points[i + 1]);
  return box;
}

// The ZYNBaseUnknown pointer is ignored. Pitch comes before offset here, but after it in
// ZYNDrwDottingRep; both are doubles, so a swap compiles.
ZYNDrwHatchingRep::ZYNDrwHatchingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                     int single, double a, double p, double o, int type, int n, ZYNBaseUnknown*,
                                     const ZYNUnicodeString& t, double f)
    : ZYNDrwFillRep(points, pointCount, attributes),
      singleLine(single),
      angle(a),
      pitch(p),
      offset(o),
      patternType(type),
      number(n),
      text(t),
      factor(f) {}

ZYNDrwDottingRep::ZYNDrwDottingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                   double o, double p, int s, int type, int n, ZYNBaseUnknown*)
    : ZYNDrwFillRep(points, pointCount, attributes),
      offset(o),
      pitch(p),
      staggered(s),
      patternType(type),
      number(n) {}

ZYNDrwColoringRep::ZYNDrwColoringRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                     int type, int a, int b, int c)
    : ZYNDrwFillRep(points, pointCount, attributes), patternType(type), first(a), second(b), third(c) {}

// A null origin places the image at (0, 0). The four unnamed integers are ignored.
ZYN2DImagePixelRep::ZYN2DImagePixelRep(const float origin[2], ZYNPixelImage* i, int, int, int, int)
    : x(origin ? origin[0] : 0.f), y(origin ? origin[1] : 0.f), image(i) {
  if (image) image->AddRef();
}

ZYN2DImagePixelRep::~ZYN2DImagePixelRep() {
  if (image) image->Release();
}

ZYN2DBoundingBox ZYN2DImagePixelRep::GetBoundingBox() const {
  if (!image) return {};
  // Pixels times model units per pixel: 200 pixels of size 0.5 give a width of 100. A later change
  // of the image's pixel size changes the box.
  const auto w = static_cast<float>(image->GetWidth() * image->GetXPixelSize());
  const auto h = static_cast<float>(image->GetHeight() * image->GetYPixelSize());
  return {x, x + w, y, y + h};
}

ZYN2DImageVectorRep::ZYN2DImageVectorRep(const float origin[2], ZYNVectorImage* i)
    : x(origin ? origin[0] : 0.f), y(origin ? origin[1] : 0.f), image(i) {
  if (image) image->AddRef();
}

ZYN2DImageVectorRep::~ZYN2DImageVectorRep() {
  if (image) image->Release();
}

ZYN2DBoundingBox ZYN2DImageVectorRep::GetBoundingBox() const {
  if (!image) return {};
  return {x, x + static_cast<float>(image->GetWidth()), y, y + static_cast<float>(image->GetHeight())};
}
