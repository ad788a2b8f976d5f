// The link that orients the end of a leader along what it points at.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwAssociativeOrientation;

class ZYNIDrwAssociativeOrientation : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAssociativeOrientation, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwAssociativeOrientation);
