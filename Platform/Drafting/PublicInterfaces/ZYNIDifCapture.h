// A capture: a view of 3D annotations.
#pragma once

#include "ZYNBaseUnknown.h"

// View types of captures; they share their values with ZYNDrwViewType for
// the principal views.
using DifViewType = int;

extern const IID IID_ZYNIDifCapture;

class ZYNIDifCapture : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifCapture, ZYNBaseUnknown)
 public:
  virtual DifViewType GetViewType() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifCapture);
