// Answered by every view of the drafting infrastructure (drafting, 2D-layout
// and 3D-annotation views).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibView;

class ZYNIDibView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibView, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDibView);
