// Vectors of the plane, with the points they join.
#pragma once

#include "ZYNMathPlane.h"

class ZYNMathVector2D {
 public:
  ZYNMathVector2D() = default;
  ZYNMathVector2D(double x, double y) : _x(x), _y(y) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double Norm() const;
  double DotProduct(const ZYNMathVector2D& other) const { return _x * other._x + _y * other._y; }
  // Makes the vector of length 1; a zero vector stays zero.
  void Normalize();
  // The signed angle in radians from this vector to `other`, counterclockwise
  // positive, in (-pi, pi]; 0 when either vector is zero.
  double GetAngleTo(const ZYNMathVector2D& other) const;

  bool operator==(const ZYNMathVector2D&) const = default;

 private:
  double _x = 0, _y = 0;
};

// The vector from `from` to `to`.
inline ZYNMathVector2D operator-(const ZYNMathPoint2D& to, const ZYNMathPoint2D& from) {
  return ZYNMathVector2D(to.x - from.x, to.y - from.y);
}
inline ZYNMathPoint2D operator+(const ZYNMathPoint2D& p, const ZYNMathVector2D& v) {
  return ZYNMathPoint2D(p.x + v.GetX(), p.y + v.GetY());
}
inline ZYNMathVector2D operator*(double k, const ZYNMathVector2D& v) {
  return ZYNMathVector2D(k * v.GetX(), k * v.GetY());
}
