// Identifiers of the interfaces that measuring modes and the leaders of 3D
// dimensions are read and made through.
#include <cstdint>

#include "ZYNIAnnDimensionData.h"
#include "ZYNIAnnDimensionDistance.h"
#include "ZYNIAnnDimensionGeometry.h"
#include "ZYNIAnnDimensionHole.h"
#include "ZYNIAnnDimensionRadius.h"
#include "ZYNIDftElementWithLeader.h"
#include "ZYNIDrwDimDimensionMdl.h"

namespace {
constexpr IID ModeIID(std::uint8_t n) {
  return IID{0x5A1E6D00u + n, 0x6D14, 0x4E00, {0x9B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6D, n}};
}
}  // namespace

const IID IID_ZYNIDrwDimDimensionMdl = ModeIID(0x01);
const IID IID_ZYNIAnnDimensionData = ModeIID(0x02);
const IID IID_ZYNIAnnDimensionGeometry = ModeIID(0x03);
const IID IID_ZYNIAnnDimensionRadius = ModeIID(0x04);
const IID IID_ZYNIAnnDimensionDistance = ModeIID(0x05);
const IID IID_ZYNIAnnDimensionHole = ModeIID(0x06);
const IID IID_ZYNIDftElementWithLeader = ModeIID(0x07);
