// An item generated in a drawing (a projected edge, a point).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrawItem;

class ZYNIDrawItem : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrawItem, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrawItem);
