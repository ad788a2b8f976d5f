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
std::array<double, kKinds>& Values() {
  static std::array<double, kKinds> values = Defaults();
  return values;
}
const bool g_reset = sim::RegisterReset([] { Values() = Defaults(); });
}  // namespace

// Every model of the stand-in shares the session's tolerances.
ZYNDibTolerances::ZYNDibTolerances(ZYNBaseUnknown*) {}

double ZYNDibTolerances::GetTolerance(int type) const {
  return type >= 0 && type < kKinds ? Values()[static_cast<std::size_t>(type)] : 0.0;
}

namespace sim::drafting {
void SetTolerance(int type, double value) {
  if (type >= 0 && type < kKinds) Values()[static_cast<std::size_t>(type)] = value;
}
}  // namespace sim::drafting
