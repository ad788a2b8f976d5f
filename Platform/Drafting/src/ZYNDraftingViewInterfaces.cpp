#include "ZYNIDbiViewPositioningLink.h"
#include "ZYNIDftCatalogIntegration.h"
#include "ZYNIDftCheckableObject.h"
#include "ZYNIDftReframeAreaDefinition.h"
#include "ZYNIDftViewEditor.h"
#include "ZYNIDrwLock.h"

namespace {
// Identifiers of the stand-in's view lock, editor, area and link interfaces
// differ in one byte.
constexpr IID ViewIID(std::uint8_t n) {
  return IID{0x5A1B0300u + n, 0x2B00, 0x4C00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, n}};
}
}  // namespace

const IID IID_ZYNIDrwLock = ViewIID(0x01);
const IID IID_ZYNIDftViewEditor = ViewIID(0x02);
const IID IID_ZYNIDftReframeAreaDefinition = ViewIID(0x03);
const IID IID_ZYNIDftCatalogIntegration = ViewIID(0x04);
const IID IID_ZYNIDftCheckableObject = ViewIID(0x05);
const IID IID_ZYNIDbiViewPositioningLink = ViewIID(0x06);
