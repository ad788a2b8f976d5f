// A geometrical tolerance.
#pragma once

#include "ZYNBaseUnknown.h"

// Serves as a type test, declaring no operations beyond its base.
extern const IID IID_ZYNIDrwGDT;

class ZYNIDrwGDT : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwGDT, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwGDT);
