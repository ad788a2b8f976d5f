// The callout of a projection (auxiliary) view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwProjectionCallout;

class ZYNIDrwProjectionCallout : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwProjectionCallout, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwProjectionCallout);
