/*
 * Serves tolerances from one table shared by all instances, with a separate shared model scale.
 * The setters in sim::drafting change both, and the registered reset restores their defaults.
 */
#include "ZYNDibTolerances.h"

#include <array>

#include "SimReset.h"
#include "SimTolerances.h"

namespace {
constexpr int kKinds = 8;
std::array<double, kKinds> Defaults() {
  std::array<double, kKinds> values;
  values.fill(1e-6);
  values[DibLengthTolerance] = 0.001;
  return values;
}
// A function-local static is built on first use, so callers during static initialisation find it
// filled.
std::array<double, kKinds>& Values() {
  static std::array<double, kKinds> values = Defaults();
  return values;
}
double g_modelScale = 1.0;
const bool g_reset = sim::RegisterReset([] {
  Values() = Defaults();
  g_modelScale = 1.0;
});
}  // namespace

// Every model of the stand-in shares the session's tolerances.
ZYNDibTolerances::ZYNDibTolerances(ZYNBaseUnknown*) {}

ZYNDibTolerances::ZYNDibTolerances(double scale) : _scale(scale) {}

double ZYNDibTolerances::GetScaleFromObject(ZYNBaseUnknown* object) { return object ? g_modelScale : 1.0; }

// Types 0 and 1 follow the instance's scale: a stored 0.001 with _scale 10 gives 0.01. An unknown
// type gives 0.0.
double ZYNDibTolerances::GetTolerance(int type) const {
  if (type < 0 || type >= kKinds) return 0.0;
  const double value = Values()[static_cast<std::size_t>(type)];
  return type <= 1 ? value * _scale : value;
}

namespace sim::drafting {
void SetTolerance(int type, double value) {
  if (type >= 0 && type < kKinds) Values()[static_cast<std::size_t>(type)] = value;
}
void SetModelScale(double scale) { g_modelScale = scale; }
}  // namespace sim::drafting
