// The parameters and the formula of a view's name.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

extern const IID IID_ZYNIViewNameObject;

class ZYNIViewNameObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIViewNameObject, ZYNBaseUnknown)
 public:
  // 1st operation: the member of that name, or null.
  virtual ZYNBaseUnknown_var GetMember(const ZYNString& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIViewNameObject);
