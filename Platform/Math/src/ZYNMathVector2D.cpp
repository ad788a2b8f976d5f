#include "ZYNMathVector2D.h"

#include <cmath>
#include <numbers>

double ZYNMathVector2D::Norm() const { return std::hypot(_x, _y); }

void ZYNMathVector2D::Normalize() {
  double n = Norm();
  if (n > 0 && std::isfinite(n)) {
    _x /= n;
    _y /= n;
  }
}

double ZYNMathVector2D::GetAngleTo(const ZYNMathVector2D& other) const {
  if ((_x == 0 && _y == 0) || (other._x == 0 && other._y == 0)) return 0.0;
  // atan2 of the cross and dot products stays exact near 0 and pi, where an
  // arc cosine of the normalised dot product loses its precision.
  double cross = _x * other._y - _y * other._x;
  double dot = _x * other._x + _y * other._y;
  double angle = std::atan2(cross, dot);
  return angle == -std::numbers::pi ? std::numbers::pi : angle;
}
