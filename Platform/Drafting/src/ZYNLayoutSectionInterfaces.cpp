// Identifiers of the boundary interfaces of 2D-layout sections.
#include <cstdint>

#include "ZYNI2DLSectionBoundaries.h"
#include "ZYNI2DLSectionSubViewBounds.h"

namespace {
// The number goes into the first field and the last byte: 0x02 gives 0x5A2C1502 and a final 0x02.
// A number used twice would give two interfaces one identifier.
constexpr IID LayoutSectionIID(std::uint8_t n) {
  return IID{0x5A2C1500u + n, 0x2C15, 0x4C24, {0x9C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x15, n}};
}
}  // namespace

const IID IID_ZYNI2DLSectionBoundary = LayoutSectionIID(0x01);
const IID IID_ZYNI2DLSectionBoundaries = LayoutSectionIID(0x02);
const IID IID_ZYNI2DLSectionSubViewBounds = LayoutSectionIID(0x03);
