// An affine transformation of space: a 3x3 matrix and a translation,
// p' = M p + t.
#pragma once

#include "ZYNMathAxis.h"
#include "ZYNMathPlane.h"

class ZYNMathTransformation {
 public:
  // The identity.
  ZYNMathTransformation();
  // `matrix` row by row (nine coefficients) and the translation.
  ZYNMathTransformation(const double matrix[9], const ZYNMathVector& translation);
  static ZYNMathTransformation Translation(const ZYNMathVector& translation);

  void GetCoef(double matrix[9], ZYNMathVector& translation) const;
  bool IsIdentity() const;

  ZYNMathPoint operator*(const ZYNMathPoint& p) const;
  // Vectors are moved by the matrix only.
  ZYNMathVector operator*(const ZYNMathVector& v) const;
  // Composition: (a * b) p = a (b p).
  ZYNMathTransformation operator*(const ZYNMathTransformation& other) const;
  // The plane moved: its origin as a point, its directions as vectors.
  ZYNMathPlane operator*(const ZYNMathPlane& plane) const;

  // Becomes the transformation that takes `from` onto `to`: its origin to
  // the other's and each direction to the other's of the same rank. E_FAIL,
  // unchanged, when the directions of `from` do not span space.
  HRESULT SetTransformation(const ZYNMathAxis& from, const ZYNMathAxis& to);

  // The inverse into `inverse`; E_FAIL, `inverse` untouched, when the matrix
  // is singular or not finite.
  HRESULT GetInverse(ZYNMathTransformation& inverse) const;

  bool operator==(const ZYNMathTransformation&) const = default;

 private:
  double _m[9];
  ZYNMathVector _t;
};
