// Answered by the views of drawings and 2D layouts (and by nothing else).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibView;

class ZYNIDibView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibView, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDibView);
