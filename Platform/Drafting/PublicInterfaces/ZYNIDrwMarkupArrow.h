// An arrow of a callout (the callout is its feature object's father).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwMarkupArrow;

class ZYNIDrwMarkupArrow : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwMarkupArrow, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwMarkupArrow);
