// A centre line.
#pragma once

#include "ZYNBaseUnknown.h"

// An interface without operations of its own: querying it tells the element's kind.
extern const IID IID_ZYNIDrwCenterLine;

class ZYNIDrwCenterLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwCenterLine, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwCenterLine);
