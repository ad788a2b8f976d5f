// The callout of a section view or section cut.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwSectionCallout;

class ZYNIDrwSectionCallout : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwSectionCallout, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwSectionCallout);
