// The dimension line of a linear, radius or chamfer dimension.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwDimDimensionLineLinear;

// Operations keep the platform's slot order; the 47 slots before the one this
// stand-in serves answer E_NOTIMPL.
class ZYNIDrwDimDimensionLineLinear : public ZYNReservedSlots<ZYNBaseUnknown, 47> {
  ZYN_INTERFACE(ZYNIDrwDimDimensionLineLinear, ZYNBaseUnknown)
 public:
  // 48: non-zero when the line is drawn in two parts.
  virtual int IsInTwoParts() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimensionLineLinear);
