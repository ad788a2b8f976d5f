/*
 * Projects points on a line, and measures distance as the length to that projection.
 */
#include "ZYNMathLine2D.h"

#include <cmath>

ZYNMathPoint2D ZYNMathLine2D::Project(const ZYNMathPoint2D& point) const {
  double n2 = _direction.DotProduct(_direction);
  // The negated test also catches NaN.
  if (!(n2 > 0) || !std::isfinite(n2)) return _origin;
  // Dividing by the squared length spares a unit direction.
  double t = (point - _origin).DotProduct(_direction) / n2;
  return _origin + t * _direction;
}

double ZYNMathLine2D::DistanceTo(const ZYNMathPoint2D& point) const { return (point - Project(point)).Norm(); }
