// A sheet format that the user sizes.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDibCustomFormat;

class ZYNIDibCustomFormat : public ZYNReservedSlots<ZYNBaseUnknown, 1> {
  ZYN_INTERFACE(ZYNIDibCustomFormat, ZYNBaseUnknown)
 public:
  // 2nd operation: the size, millimetres, long side first.
  virtual HRESULT SetSize(double longSide, double shortSide) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibCustomFormat);
