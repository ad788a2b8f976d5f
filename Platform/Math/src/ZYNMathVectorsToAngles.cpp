#include "ZYNMathVectorsToAngles.h"

#include <cmath>
#include <numbers>

namespace {
// Counterclockwise angle from `from` to `to`, in [0, 2 pi).
double TurnFrom(const ZYNMathVector2D& from, const ZYNMathVector2D& to) {
  double a = from.GetAngleTo(to);
  if (a < 0) a += 2 * std::numbers::pi;
  // A tiny negative angle rounds up to 2 pi itself: that is no turn at all.
  return a >= 2 * std::numbers::pi ? 0.0 : a;
}
}  // namespace

void ZYNMathVectorsToAngles(const ZYNMathVector2D& reference, const ZYNMathVector2D& vector,
                            const ZYNMathVector2D& other, double& angle1, double& angle2, short& sector) {
  angle1 = TurnFrom(reference, vector);
  angle2 = TurnFrom(reference, other);
  sector = angle1 <= angle2 ? 1 : 2;
}
