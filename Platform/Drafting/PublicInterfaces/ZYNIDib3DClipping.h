// Clipping of a 2D-layout view's 3D background by planes in space.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDib3DClipping;

class ZYNIDib3DClipping : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDib3DClipping, ZYNBaseUnknown)
 public:
  // Non-zero while the 3D clipping applies.
  virtual unsigned char Is3DClippingActivated() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDib3DClipping);
