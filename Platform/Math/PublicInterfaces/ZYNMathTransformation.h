// An affine transformation of space: a 3x3 matrix and a translation,
// p' = M p + t.
#pragma once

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

  // The inverse into `inverse`; E_FAIL, `inverse` untouched, when the matrix
  // is singular or not finite.
  HRESULT GetInverse(ZYNMathTransformation& inverse) const;

  bool operator==(const ZYNMathTransformation&) const = default;

 private:
  double _m[9];
  ZYNMathVector _t;
};
