// An annotation whose associative link to the geometry is broken.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwAnnBroken;

class ZYNIDrwAnnBroken : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAnnBroken, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwAnnBroken);
