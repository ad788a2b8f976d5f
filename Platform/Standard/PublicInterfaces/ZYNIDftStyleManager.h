// The style manager of a drafting standard. This library only tests for it
// and reaches the standard through it.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftStyleManager;

class ZYNIDftStyleManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftStyleManager, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftStyleManager);
