// A type of the knowledge services (of objects, of parameters).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIType;

class ZYNIType : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIType, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIType);
