// The callout of a detail view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDetailCallout;

class ZYNIDrwDetailCallout : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDetailCallout, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwDetailCallout);
