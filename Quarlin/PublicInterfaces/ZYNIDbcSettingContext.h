// The settings location of an object.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDbcSettingsLocation.h"

extern const IID IID_ZYNIDbcSettingContext;

class ZYNIDbcSettingContext : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbcSettingContext, ZYNBaseUnknown)
 public:
  // The location is returned by value with no HRESULT beside it, so callers get no separate
  // failure code.
  virtual ZYNDbcSettingsLocation GetSettingsLocation() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbcSettingContext);
