#include "ZYNMathTransformation2D.h"

#include <cmath>

ZYNMathTransformation2D::ZYNMathTransformation2D(double angle, const ZYNMathPoint2D& centre, int type) {
  if (type != ZYNMathRotation2D) return;
  double c = std::cos(angle), s = std::sin(angle);
  _a = c;
  _b = -s;
  _c = s;
  _d = c;
  // The centre is the fixed point: p' = R (p - centre) + centre.
  _tx = centre.x - (c * centre.x - s * centre.y);
  _ty = centre.y - (s * centre.x + c * centre.y);
}

ZYNMathPoint2D ZYNMathTransformation2D::operator*(const ZYNMathPoint2D& p) const {
  return ZYNMathPoint2D(_a * p.x + _b * p.y + _tx, _c * p.x + _d * p.y + _ty);
}

ZYNMathVector2D ZYNMathTransformation2D::operator*(const ZYNMathVector2D& v) const {
  return ZYNMathVector2D(_a * v.GetX() + _b * v.GetY(), _c * v.GetX() + _d * v.GetY());
}
