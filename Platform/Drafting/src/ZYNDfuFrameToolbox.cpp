#include "ZYNDfuFrameToolbox.h"

#include <iterator>

#include "SimReset.h"
#include "SimStandard.h"

namespace {
ZYNDfuUnit g_lengthUnit = ZYNDfuMillimetre;
const bool g_reset = sim::RegisterReset([] { g_lengthUnit = ZYNDfuMillimetre; });

// Metres per unit, by unit code; 0 for an unknown unit.
double MetresPer(ZYNDfuUnit unit) {
  static constexpr double table[] = {0.001, 0.01, 1.0, 0.0254, 0.3048};
  return unit >= 0 && unit < static_cast<int>(std::size(table)) ? table[unit] : 0.0;
}
}  // namespace

ZYNDfuUnit ZYNDfuFrameToolbox::GetLengthUnit(double, bool) { return g_lengthUnit; }

double ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuUnit unit, double value) {
  double factor = MetresPer(unit);
  return factor > 0 ? value * factor : value;
}

double ZYNDfuFrameToolbox::ConvertMKSToUnit(ZYNDfuUnit unit, double value) {
  double factor = MetresPer(unit);
  return factor > 0 ? value / factor : value;
}

void sim::standard::SetLengthUnit(ZYNDfuUnit unit) { g_lengthUnit = unit; }
