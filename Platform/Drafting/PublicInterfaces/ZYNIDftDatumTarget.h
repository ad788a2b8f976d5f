// A datum target.
#pragma once

#include "ZYNBaseUnknown.h"

// A marker interface with no operations of its own, told apart by its IID.
extern const IID IID_ZYNIDftDatumTarget;

class ZYNIDftDatumTarget : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftDatumTarget, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftDatumTarget);
