// A 2D placement of the visualisation, in float: a point (x, y) goes to
// x * first + y * second + origin, that is x' = a x + b y + tx,
// y' = c x + d y + ty. Its array is the 4x4 homogeneous form, column after
// column: the linear part in elements 0, 1 (first column) and 4, 5 (second
// column), the translation in elements 12 and 13. Counted: whoever hands one
// out gives a reference that the receiver releases.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN3x3Matrix : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYN3x3Matrix)
 public:
  // The identity.
  ZYN3x3Matrix();
  ZYN3x3Matrix(const float first[2], const float second[2], const float origin[2]);
  ZYN3x3Matrix(float a, float b, float c, float d, float tx, float ty);

  void GetComponents(float first[2], float second[2], float origin[2]) const;
  // The uniform scale of the placement: the square root of the absolute
  // determinant of its linear part (a turn gives 1, a mirror too).
  float GetScaling() const;
  // Sixteen floats, column after column.
  const float* GetMatrix() const { return _m; }

 protected:
  ~ZYN3x3Matrix() override;

 private:
  float _m[16];
};
