// A support plane: the plane that 3D annotations lie on.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibSupportPlane;

class ZYNIDibSupportPlane : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibSupportPlane, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDibSupportPlane);
