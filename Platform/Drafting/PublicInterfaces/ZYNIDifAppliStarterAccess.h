// The application starter of a capture.
#pragma once

#include "ZYNBaseUnknown.h"

// Gives access to a starter object as a generic handle, with no HRESULT to explain a failure.
extern const IID IID_ZYNIDifAppliStarterAccess;

class ZYNIDifAppliStarterAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifAppliStarterAccess, ZYNBaseUnknown)
 public:
  virtual ZYNBaseUnknown_var GetAppliStarter() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifAppliStarterAccess);
