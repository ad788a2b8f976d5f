// The owner of a view's local changes to its generative view style.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDftGVSOverloadOwner;

class ZYNIDftGVSOverloadOwner : public ZYNReservedSlots<ZYNBaseUnknown, 2> {
  ZYN_INTERFACE(ZYNIDftGVSOverloadOwner, ZYNBaseUnknown)
 public:
  // 3rd: brings the view up to date with its style (local changes kept).
  virtual HRESULT UpdateFromStyle() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGVSOverloadOwner);
