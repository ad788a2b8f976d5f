#include "ZYN3x3Matrix.h"

#include <cmath>

ZYN_IMPLEMENT_CLASS(ZYN3x3Matrix, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYN3x3Matrix", "Math")

ZYN3x3Matrix::ZYN3x3Matrix() = default;

ZYN3x3Matrix::ZYN3x3Matrix(const float first[2], const float second[2], const float origin[2])
    : _first{first[0], first[1]}, _second{second[0], second[1]}, _origin{origin[0], origin[1]} {}

void ZYN3x3Matrix::GetComponents(float first[2], float second[2], float origin[2]) const {
  for (int i = 0; i < 2; ++i) {
    first[i] = _first[i];
    second[i] = _second[i];
    origin[i] = _origin[i];
  }
}

float ZYN3x3Matrix::GetScaling() const {
  const double det = double(_first[0]) * _second[1] - double(_first[1]) * _second[0];
  return static_cast<float>(std::sqrt(std::fabs(det)));
}
