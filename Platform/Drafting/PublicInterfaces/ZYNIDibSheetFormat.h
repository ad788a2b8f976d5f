// The format of a sheet.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibSheetFormat;

class ZYNIDibSheetFormat : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibSheetFormat, ZYNBaseUnknown)
 public:
  virtual HRESULT GetSize(double& width, double& height) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibSheetFormat);
