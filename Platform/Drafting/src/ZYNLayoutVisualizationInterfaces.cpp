// Identifiers of the filter-access and 3D-visualisation interfaces of
// 2D-layout views.
#include <cstdint>

#include "ZYNI2DL3DVisualizationGet.h"
#include "ZYNI2DL3DVisualizationSet.h"
#include "ZYNI2DLVisuFilterAccess.h"

namespace {
constexpr IID LayoutVisuIID(std::uint8_t n) {
  return IID{0x5A2C1400u + n, 0x2C14, 0x4C27, {0x9D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, n}};
}
}  // namespace

const IID IID_ZYNI2DLVisuFilterAccess = LayoutVisuIID(0x01);
const IID IID_ZYNI2DL3DVisualizationGet = LayoutVisuIID(0x02);
const IID IID_ZYNI2DL3DVisualizationSet = LayoutVisuIID(0x03);
