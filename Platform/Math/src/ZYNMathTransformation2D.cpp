/*
 * Builds, applies and composes affine transformations of the plane. Points take the linear part
 * and the translation, vectors the linear part alone.
 */
#include "ZYNMathTransformation2D.h"

#include <cmath>

ZYNMathTransformation2D::ZYNMathTransformation2D(double angle, const ZYNMathPoint2D& centre, int type) {
  // The member initialisers have already made the identity.
  if (type != ZYNMathRotation2D) return;
  double c = std::cos(angle), s = std::sin(angle);
  _a = c;
  _b = -s;
  _c = s;
  _d = c;
  // The centre is the fixed point: p' = R (p - centre) + centre.
  _tx = centre.x - (c * centre.x - s * centre.y);
  // A quarter turn about (1, 0) has c = 0 and s = 1, so the translation is (1, -1), and (2, 0)
  // goes to (1, 1).
  _ty = centre.y - (s * centre.x + c * centre.y);
}

ZYNMathPoint2D ZYNMathTransformation2D::operator*(const ZYNMathPoint2D& p) const {
  return ZYNMathPoint2D(_a * p.x + _b * p.y + _tx, _c * p.x + _d * p.y + _ty);
}

ZYNMathVector2D ZYNMathTransformation2D::operator*(const ZYNMathVector2D& v) const {
  return ZYNMathVector2D(_a * v.GetX() + _b * v.GetY(), _c * v.GetX() + _d * v.GetY());
}

ZYNMathTransformation2D::ZYNMathTransformation2D(const double linear[4], const ZYNMathVector2D& vector)
    : _a(linear[0]), _b(linear[1]), _c(linear[2]), _d(linear[3]), _tx(vector.GetX()), _ty(vector.GetY()) {}

void ZYNMathTransformation2D::GetCoef(double linear[4]) const {
  linear[0] = _a;
  linear[1] = _b;
  linear[2] = _c;
  linear[3] = _d;
}

ZYNMathTransformation2D ZYNMathTransformation2D::operator*(const ZYNMathTransformation2D& o) const {
  // A separate result keeps both operands intact while their coefficients are still being read.
  ZYNMathTransformation2D t;
  t._a = _a * o._a + _b * o._c;
  t._b = _a * o._b + _b * o._d;
  t._c = _c * o._a + _d * o._c;
  t._d = _c * o._b + _d * o._d;
  // The other translation is turned by this linear part first, so order matters: a quarter turn
  // times a shift by (1, 0) shifts by (0, 1).
  t._tx = _a * o._tx + _b * o._ty + _tx;
  t._ty = _c * o._tx + _d * o._ty + _ty;
  return t;
}
