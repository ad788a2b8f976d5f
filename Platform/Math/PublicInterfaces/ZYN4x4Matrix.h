// A 4x4 homogeneous matrix: a 3x3 part given by its columns, a translation
// in the fourth column and (0, 0, 0, 1) as last row.
#pragma once

#include "ZYNMathPlane.h"

class ZYN4x4Matrix {
 public:
  // The identity.
  ZYN4x4Matrix();
  ZYN4x4Matrix(const ZYNMathVector& first, const ZYNMathVector& second, const ZYNMathVector& third,
               const ZYNMathVector& translation);

  // The columns of the 3x3 part and the translation, in float.
  void SetComponents(const float first[3], const float second[3], const float third[3], const float point[3]);

  // The coefficient of row r and column c, both from 0 to 3.
  double Get(int r, int c) const { return r >= 0 && r < 4 && c >= 0 && c < 4 ? _m[r][c] : 0.0; }
  bool operator==(const ZYN4x4Matrix&) const = default;

 private:
  double _m[4][4];
};
