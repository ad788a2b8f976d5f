// Clipping of a 2D-layout view's 3D background by a box in space.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDib3DBoxClipping;

class ZYNIDib3DBoxClipping : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDib3DBoxClipping, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() = 0;
  virtual HRESULT ReservedOperation2() = 0;
  virtual HRESULT Activate3DBoxClipping(unsigned char on) = 0;
  // Non-zero while the box clips.
  virtual unsigned char Is3DBoxClippingActivated() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDib3DBoxClipping);
