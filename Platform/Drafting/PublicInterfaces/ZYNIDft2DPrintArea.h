// A sheet's print area.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDft2DPrintArea;

class ZYNIDft2DPrintArea : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDft2DPrintArea, ZYNBaseUnknown)
 public:
  // Fills `active` with non-zero when the print area is active.
  virtual HRESULT GetActivationState(unsigned char& active) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDft2DPrintArea);
