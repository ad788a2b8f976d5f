// What an introspectable object answers to the styled-widget framework.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNISYPIntrospectable;

class ZYNISYPIntrospectable : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNISYPIntrospectable, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNISYPIntrospectable);
