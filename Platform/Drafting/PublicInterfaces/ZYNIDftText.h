// A text of a drafting template.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftText;

class ZYNIDftText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftText, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftText);
