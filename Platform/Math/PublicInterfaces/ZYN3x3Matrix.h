// A 2D placement of the visualisation, in float: a point (x, y) goes to
// x * first + y * second + origin. Counted: whoever hands one out gives a
// reference that the receiver releases.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN3x3Matrix : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYN3x3Matrix)
 public:
  // The identity.
  ZYN3x3Matrix();
  ZYN3x3Matrix(const float first[2], const float second[2], const float origin[2]);

  void GetComponents(float first[2], float second[2], float origin[2]) const;
  // The uniform scale of the placement: the square root of the absolute
  // determinant of its linear part (a turn gives 1, a mirror too).
  float GetScaling() const;

 private:
  float _first[2] = {1, 0};
  float _second[2] = {0, 1};
  float _origin[2] = {0, 0};
};
