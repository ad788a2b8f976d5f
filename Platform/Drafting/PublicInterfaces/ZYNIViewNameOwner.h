// An object whose name is built from knowledge parameters (views, captures).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIViewNameOwner;

class ZYNIViewNameOwner : public ZYNReservedSlots<ZYNBaseUnknown, 2> {
  ZYN_INTERFACE(ZYNIViewNameOwner, ZYNBaseUnknown)
 public:
  // 3rd operation: the object that holds the name's parameters, or null.
  virtual ZYNBaseUnknown_var GetNameObject() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIViewNameOwner);
