// Answered by drafting objects that the display-view check can examine.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftCheckableObject;

class ZYNIDftCheckableObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftCheckableObject, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftCheckableObject);
