/*
 * Gives tolerances in two ways: by type from the object's ZYNDibTolerances, or by scaling a given
 * value with a shared factor.
 */
#include "ZYNDftGenEScaleServices.h"

#include "SimGenTolerances.h"
#include "SimReset.h"
#include "ZYNDibTolerances.h"

namespace {
double g_scale = 1.0;
const bool g_reset = sim::RegisterReset([] { g_scale = 1.0; });
}  // namespace

double ZYNDftGenEScaleServices::GetNewDftGenTolerance(int, int type, ZYNBaseUnknown* object) {
  return ZYNDibTolerances(object).GetTolerance(type);
}

double ZYNDftGenEScaleServices::GetNewDftGenTolerance(int, int, double value, ZYNBaseUnknown*) {
  // With a factor of 2, a value of 0.1 becomes 0.2.
  return value * g_scale;
}

namespace sim::drafting {
void SetGenerativeScale(double factor) { g_scale = factor; }
}  // namespace sim::drafting
