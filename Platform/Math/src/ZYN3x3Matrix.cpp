/*
 * Keeps a 2D placement in a 4x4 float array; the other constructors delegate to the six-float one,
 * which alone fixes the layout.
 */
#include "ZYN3x3Matrix.h"

#include <cmath>

ZYN_IMPLEMENT_CLASS(ZYN3x3Matrix, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYN3x3Matrix", "Math")

ZYN3x3Matrix::ZYN3x3Matrix() : ZYN3x3Matrix(1, 0, 0, 1, 0, 0) {}

ZYN3x3Matrix::ZYN3x3Matrix(const float first[2], const float second[2], const float origin[2])
    : ZYN3x3Matrix(first[0], second[0], first[1], second[1], origin[0], origin[1]) {}

// Arguments come row by row but are stored by columns: (1, 2, 3, 4, 5, 6) puts 1, 3 in elements 0,
// 1 and 2, 4 in elements 4, 5.
ZYN3x3Matrix::ZYN3x3Matrix(float a, float b, float c, float d, float tx, float ty)
    : _m{a, c, 0, 0, b, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1} {}

ZYN3x3Matrix::~ZYN3x3Matrix() = default;

void ZYN3x3Matrix::GetComponents(float first[2], float second[2], float origin[2]) const {
  first[0] = _m[0];
  first[1] = _m[1];
  second[0] = _m[4];
  second[1] = _m[5];
  origin[0] = _m[12];
  origin[1] = _m[13];
}

float ZYN3x3Matrix::GetScaling() const {
  const double det = double(_m[0]) * _m[5] - double(_m[1]) * _m[4];
  return static_cast<float>(std::sqrt(std::fabs(det)));
}
