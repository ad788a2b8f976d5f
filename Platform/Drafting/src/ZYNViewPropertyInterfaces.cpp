#include "ZYNIDftFramingDefinition.h"
#include "ZYNIDibTolerancesManager.h"
#include "ZYNIDrwDressUp.h"

namespace {
// Identifiers of the stand-in's tolerance, framing and dress-up interfaces
// differ in one byte.
constexpr IID ViewPropertyIID(std::uint8_t n) {
  return IID{0x5A1B0500u + n, 0x2B05, 0x4C05, {0x95, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, n}};
}
}  // namespace

const IID IID_ZYNIDibTolerancesManager = ViewPropertyIID(0x01);
const IID IID_ZYNIDftFramingDefinition = ViewPropertyIID(0x02);
const IID IID_ZYNIDrwDressUp = ViewPropertyIID(0x03);
