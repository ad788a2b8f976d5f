// A 3x3 matrix of the platform's mathematics, kept row by row.
#pragma once

#include "ZYNMathPlane.h"

class ZYNMath3x3Matrix {
 public:
  // The identity.
  ZYNMath3x3Matrix() : _m{1, 0, 0, 0, 1, 0, 0, 0, 1} {}
  // Nine coefficients, row by row.
  explicit ZYNMath3x3Matrix(const double coefficients[9]);
  // The matrix whose columns are the three vectors.
  ZYNMath3x3Matrix(const ZYNMathVector& first, const ZYNMathVector& second, const ZYNMathVector& third);

  void GetCoef(double coefficients[9]) const;
  // Columns counted from 1 (first, second, third).
  ZYNMathVector GetFirstColumn() const { return Column(0); }
  ZYNMathVector GetSecondColumn() const { return Column(1); }
  ZYNMathVector GetThirdColumn() const { return Column(2); }
  bool operator==(const ZYNMath3x3Matrix&) const = default;

 private:
  ZYNMathVector Column(int c) const { return {_m[c], _m[3 + c], _m[6 + c]}; }
  double _m[9];
};
