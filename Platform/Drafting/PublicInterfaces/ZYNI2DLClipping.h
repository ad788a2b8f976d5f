// Clipping of a 2D-layout view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLClipping;

class ZYNI2DLClipping : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLClipping, ZYNBaseUnknown)
 public:
  // The kind of clipping applied to the view.
  virtual HRESULT GetClippingType(int& type) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLClipping);
