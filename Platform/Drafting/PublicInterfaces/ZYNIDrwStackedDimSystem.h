// A stacked dimension system.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwStackedDimSystem;

class ZYNIDrwStackedDimSystem : public ZYNReservedSlots<ZYNBaseUnknown, 3> {
  ZYN_INTERFACE(ZYNIDrwStackedDimSystem, ZYNBaseUnknown)
 public:
  // 4th operation: how the system stacks its dimensions; 1 keeps them bound
  // to the system.
  virtual HRESULT GetStackingMode(int& mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwStackedDimSystem);
