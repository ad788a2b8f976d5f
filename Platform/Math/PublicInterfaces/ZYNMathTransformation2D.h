// Transformations of the plane.
#pragma once

#include "ZYNMathVector2D.h"

// Kinds of 2D transformation built from an angle and a centre, by the
// platform's numbers.
constexpr int ZYNMathRotation2D = 2;

class ZYNMathTransformation2D {
 public:
  // The identity.
  ZYNMathTransformation2D() = default;
  // With type ZYNMathRotation2D: the rotation by `angle` radians,
  // counterclockwise, about `centre`. Any other type gives the identity.
  ZYNMathTransformation2D(double angle, const ZYNMathPoint2D& centre, int type);
  // The linear part row by row (a, b, c, d) and the vector.
  ZYNMathTransformation2D(const double linear[4], const ZYNMathVector2D& vector);

  // The linear part row by row (a, b, c, d).
  void GetCoef(double linear[4]) const;
  ZYNMathVector2D GetVector() const { return ZYNMathVector2D(_tx, _ty); }
  // The composition: `other` first, then this one.
  ZYNMathTransformation2D operator*(const ZYNMathTransformation2D& other) const;
  bool operator==(const ZYNMathTransformation2D&) const = default;

  ZYNMathPoint2D operator*(const ZYNMathPoint2D& point) const;
  // Vectors are turned only: the centre does not move them.
  ZYNMathVector2D operator*(const ZYNMathVector2D& vector) const;

 private:
  // x' = a x + b y + tx, y' = c x + d y + ty
  double _a = 1, _b = 0, _c = 0, _d = 1, _tx = 0, _ty = 0;
};
