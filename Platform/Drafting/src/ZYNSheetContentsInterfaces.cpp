// Identifiers of the interfaces that reach what a sheet holds besides its
// views.
#include "ZYNIDrwMemberContainer.h"
#include "ZYNIDrwSheetContents.h"

namespace {
constexpr IID SheetContentsIID(std::uint8_t n) {
  return IID{0x5A1F3D00u + n, 0x9B3D, 0x4D3D, {0x94, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3D, n}};
}
}  // namespace

const IID IID_ZYNIDrwSheetContents = SheetContentsIID(0x01);
const IID IID_ZYNIDrwMemberContainer = SheetContentsIID(0x02);
