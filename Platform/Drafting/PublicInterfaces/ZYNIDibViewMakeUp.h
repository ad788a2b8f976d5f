// The make-up of a view: how it is placed and framed on its sheet.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibViewMakeUp;

class ZYNIDibViewMakeUp : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibViewMakeUp, ZYNBaseUnknown)
 public:
  // The two link objects of the view (either may be null).
  virtual HRESULT GetLinks(ZYNBaseUnknown_var& first, ZYNBaseUnknown_var& second) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibViewMakeUp);
