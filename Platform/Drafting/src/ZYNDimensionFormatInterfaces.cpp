// Identifiers of the interfaces of dimension values, their tolerances and
// formats, dimension styles, chamfers and linear dimension lines.
#include "ZYNIDftDimChamfer.h"
#include "ZYNIDftStyle.h"
#include "ZYNIDrwDimDimensionLineLinear.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimTolerance.h"
#include "ZYNIDrwDimValueComponent.h"
#include "ZYNIDrwDimensionProperties.h"

namespace {
constexpr IID FormatIID(std::uint8_t n) {
  return IID{0x5A4B1100u + n, 0x4B11, 0x4D00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4B, n}};
}
}  // namespace

const IID IID_ZYNIDrwDimValueComponent = FormatIID(0x01);
const IID IID_ZYNIDrwDimTolerance = FormatIID(0x02);
const IID IID_ZYNIDrwDimNumericalFormat = FormatIID(0x03);
const IID IID_ZYNIDrwDimensionProperties = FormatIID(0x04);
const IID IID_ZYNIDftStyle = FormatIID(0x05);
const IID IID_ZYNIDrwDimDimensionLineLinear = FormatIID(0x06);
const IID IID_ZYNIDftDimChamfer = FormatIID(0x07);
