/*
 * Holds the current length unit and converts values to and from metres and radians with a table of
 * scales. Both conversions look up the same factor, one multiplying and the other dividing.
 */
#include "ZYNDfuFrameToolbox.h"

#include <numbers>

#include "SimReset.h"
#include "SimStandard.h"

namespace {
ZYNDfuUnit g_lengthUnit = ZYNDfuMillimetre;
const bool g_reset = sim::RegisterReset([] { g_lengthUnit = ZYNDfuMillimetre; });

// MKS base units (metres, radians) per unit.
struct UnitScale {
  ZYNDfuUnit unit;
  double base;
};
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Scales must be positive, since the converters take 0 to mean no scale. The feet-and-inch units
// count in inches.
constexpr UnitScale kScales[] = {
    {ZYNDfuMillimetre, 0.001},
    {ZYNDfuInch, 0.0254},
    {ZYNDfuMetre, 1.0},
    {ZYNDfuCentimetre, 0.01},
    {ZYNDfuKilometre, 1000.0},
    {ZYNDfuFoot, 0.3048},
    {ZYNDfuFeetInchF64, 0.0254},
    {ZYNDfuFeetInchF16, 0.0254},
    {ZYNDfuFeetInchDecimal, 0.0254},
    {ZYNDfuMicrometre, 0.000001},
    {ZYNDfuDegree, kRadiansPerDegree},
    {ZYNDfuRadian, 1.0},
    {ZYNDfuGrade, std::numbers::pi / 200.0},
    {ZYNDfuMinute, kRadiansPerDegree / 60.0},
    {ZYNDfuSecond, kRadiansPerDegree / 3600.0},
};

// 0 for a unit without a scale (none, unknown).
double BasePer(ZYNDfuUnit unit) {
  for (const UnitScale& s : kScales)
    if (s.unit == unit) return s.base;
  return 0.0;
}
}  // namespace

// Both arguments are ignored: the answer is the shared unit.
ZYNDfuUnit ZYNDfuFrameToolbox::GetLengthUnit(double, bool) { return g_lengthUnit; }

double ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuUnit unit, double value) {
  double factor = BasePer(unit);
  // 90 degrees give about 1.5708 radians and 25 millimetres give 0.025 metres. A unit without a
  // scale returns its value unchanged.
  return factor > 0 ? value * factor : value;
}

double ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuUnit unit, double value) {
  double factor = BasePer(unit);
  // 0.0508 metres in inches is 0.0508 / 0.0254 = 2.
  return factor > 0 ? value / factor : value;
}

void sim::standard::SetLengthUnit(ZYNDfuUnit unit) { g_lengthUnit = unit; }
