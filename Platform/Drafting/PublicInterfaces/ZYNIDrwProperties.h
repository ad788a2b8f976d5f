// The displayed properties of a drafting object.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwProperties;

class ZYNIDrwProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwProperties, ZYNBaseUnknown)
 public:
  // Redraws the object from its properties; the int is the platform's
  // (callers pass 0).
  virtual HRESULT Refresh(int& flag) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwProperties);
