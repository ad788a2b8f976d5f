// The sheet object of a 2D-layout sheet instance: scale and projection method ("FirstAngle" or "ThirdAngle").
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDifSheet;

class ZYNIDifSheet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifSheet, ZYNBaseUnknown)
 public:
  virtual HRESULT GetScale(double& scale) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT GetProjectionMethod(ZYNUnicodeString& method) = 0;
  virtual HRESULT SetProjectionMethod(const ZYNUnicodeString& method) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifSheet);
