// A filter of the objects that a 3D computation takes into account.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDriFilter;

class ZYNIDriFilter : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDriFilter, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDriFilter);
