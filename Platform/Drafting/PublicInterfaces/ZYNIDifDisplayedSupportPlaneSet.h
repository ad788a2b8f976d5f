// The support planes a capture displays.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDifDisplayedSupportPlaneSet;

class ZYNIDifDisplayedSupportPlaneSet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifDisplayedSupportPlaneSet, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual ZYNListValZYNBaseUnknown_var GetDisplayedSupportPlanes() = 0;
  // Takes the plane out of the display.
  virtual HRESULT RemoveDisplayedSupportPlane(const ZYNBaseUnknown_var& plane) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifDisplayedSupportPlaneSet);
