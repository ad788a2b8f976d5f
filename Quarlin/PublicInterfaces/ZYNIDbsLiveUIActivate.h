// A hook of other libraries that this library declares only.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDbsLiveUIActivate;

class ZYNIDbsLiveUIActivate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsLiveUIActivate, ZYNBaseUnknown)
 public:
  // The implementing libraries' single operation; never called here.
  virtual HRESULT ReservedOperation1() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsLiveUIActivate);
