// The link that positions the end of a leader on what it points at.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwAssociativePosition;

class ZYNIDrwAssociativePosition : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAssociativePosition, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDrwAssociativePosition);
