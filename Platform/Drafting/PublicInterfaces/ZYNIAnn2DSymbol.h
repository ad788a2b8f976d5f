// A 2D symbol: an annotation made of other annotations.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnn2DSymbol;

class ZYNIAnn2DSymbol : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnn2DSymbol, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAnn2DSymbol);
