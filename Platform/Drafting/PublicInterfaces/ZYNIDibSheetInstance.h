// An instance of a sheet in the product-data layout model.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibSheetInstance;

class ZYNIDibSheetInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibSheetInstance, ZYNBaseUnknown)
 public:
  // The layout that holds the sheet, or null.
  virtual ZYNBaseUnknown_var GetLayout() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibSheetInstance);
