// A drafting text.
#pragma once

#include "ZYNBaseUnknown.h"

// Adds no operations of its own; it serves to identify texts.
extern const IID IID_ZYNIDrwText;

class ZYNIDrwText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwText, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwText);
