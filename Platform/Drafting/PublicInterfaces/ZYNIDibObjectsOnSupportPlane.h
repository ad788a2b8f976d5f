// The objects that lie on the support planes of a view.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDibObjectsOnSupportPlane;

class ZYNIDibObjectsOnSupportPlane : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibObjectsOnSupportPlane, ZYNBaseUnknown)
 public:
  virtual ZYNListValZYNBaseUnknown_var GetObjectsOnSupportPlane(const ZYNBaseUnknown_var& plane) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibObjectsOnSupportPlane);
