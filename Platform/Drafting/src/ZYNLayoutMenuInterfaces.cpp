// Identifiers of the background, 3D-clipping and filter interfaces of
// 2D-layout views.
#include <cstdint>

#include "ZYNI2DLBckgndVisuGet.h"
#include "ZYNI2DLViewVisuFilter.h"
#include "ZYNI2DLVisuFilters.h"
#include "ZYNIDib3DClipping.h"

namespace {
constexpr IID LayoutMenuIID(std::uint8_t n) {
  return IID{0x5A2C1300u + n, 0x2C13, 0x4C26, {0x9C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x13, n}};
}
}  // namespace

const IID IID_ZYNI2DLBckgndVisuGet = LayoutMenuIID(0x01);
const IID IID_ZYNIDib3DClipping = LayoutMenuIID(0x02);
const IID IID_ZYNI2DLViewVisuFilter = LayoutMenuIID(0x03);
