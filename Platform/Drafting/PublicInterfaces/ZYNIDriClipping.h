// A clipping applied to a 3D computation.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDriClipping;

class ZYNIDriClipping : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDriClipping, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDriClipping);
