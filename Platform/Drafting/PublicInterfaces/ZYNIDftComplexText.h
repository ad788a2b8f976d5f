// A text made of several parts (a complex text).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftComplexText;

class ZYNIDftComplexText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftComplexText, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftComplexText);
