// An object whose name is built from knowledge parameters (views, captures).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIViewNameOwner;

class ZYNIViewNameOwner : public ZYNReservedSlots<ZYNBaseUnknown, 2> {
  ZYN_INTERFACE(ZYNIViewNameOwner, ZYNBaseUnknown)
 public:
  // 3rd operation: the object that holds the name's parameters, or null.
  virtual ZYNBaseUnknown_var GetNameObject() = 0;
  // 4th operation: how the object is named: 1 from the view catalog, 2 from
  // the drafting standard.
  virtual HRESULT GetNamingMode(int& /*mode*/) { return E_NOTIMPL; }
};
ZYN_DECLARE_HANDLE(ZYNIViewNameOwner);
