// The dress-up of a view: the elements generated for it (axes, threads,
// hatchings, dimensions).
#pragma once

#include "ZYNISpecObject.h"

extern const IID IID_ZYNIDrwDressUp;

class ZYNIDrwDressUp : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDressUp, ZYNBaseUnknown)
 public:
  // The elements in the dress-up's order; entries may be null.
  virtual ZYNListValZYNISpecObject_var GetElements() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDressUp);
