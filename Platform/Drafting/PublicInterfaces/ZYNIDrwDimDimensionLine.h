// The dimension line of a dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimDimensionLine;

class ZYNIDrwDimDimensionLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimDimensionLine, ZYNBaseUnknown)
 public:
  // The two ends of the dimension line and, for an angular dimension, its
  // centre, in view coordinates.
  virtual void GetPoints(double (&first)[2], double (&second)[2], double (&third)[2]) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimensionLine);
