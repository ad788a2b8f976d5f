// The visualisation's matrix of a 2D transformation, reference-counted. Its
// array is the 4x4 homogeneous form in single precision, column after column:
// the linear part in elements 0, 1 (first column) and 4, 5 (second column),
// the translation in elements 12 and 13.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN3x3Matrix : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYN3x3Matrix)
 public:
  // The identity.
  ZYN3x3Matrix();
  // x' = a x + b y + tx, y' = c x + d y + ty
  ZYN3x3Matrix(float a, float b, float c, float d, float tx, float ty);

  // Sixteen floats, column after column.
  const float* GetMatrix() const { return _m; }

 protected:
  ~ZYN3x3Matrix() override;

 private:
  float _m[16];
};
