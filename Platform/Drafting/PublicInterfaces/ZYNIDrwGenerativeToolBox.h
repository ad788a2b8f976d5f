// Services of the generative drafting (views generated from the 3D model).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwGenerativeToolBox;

class ZYNIDrwGenerativeToolBox : public ZYNReservedSlots<ZYNBaseUnknown, 6> {
  ZYN_INTERFACE(ZYNIDrwGenerativeToolBox, ZYNBaseUnknown)
 public:
  // 7th operation: a success code when the view's frame may be fitted again
  // to its generated geometry.
  virtual HRESULT IsViewReframable(ZYNBaseUnknown* view) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwGenerativeToolBox);

// A new toolbox (one reference the caller owns), or null when the generative
// drafting is not loaded.
ZYNIDrwGenerativeToolBox* ZYNCreateZYNIDrwGenerativeToolBox();
