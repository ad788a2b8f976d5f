// An instance of a (background) view in the product-data layout model.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDifViewInstance;

class ZYNIDifViewInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifViewInstance, ZYNBaseUnknown)
 public:
  // The reference the instance points to, or null.
  virtual ZYNBaseUnknown_var GetReference() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifViewInstance);
