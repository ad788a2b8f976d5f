// Identifiers of the box-clipping and rendering interfaces of
// 2D-layout views.
#include <cstdint>

#include "ZYNI2DLRenderingMode.h"
#include "ZYNIDib3DBoxClipping.h"

namespace {
constexpr IID LayoutClippingIID(std::uint8_t n) {
  return IID{0x5A2C1100u + n, 0x2C11, 0x4C24, {0x9C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, n}};
}
}  // namespace

const IID IID_ZYNIDib3DBoxClipping = LayoutClippingIID(0x02);
const IID IID_ZYNI2DLRenderingMode = LayoutClippingIID(0x03);
