// An object as the knowledge services see it: what attribute reads and
// relations take.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNICkeObject;

class ZYNICkeObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICkeObject, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNICkeObject);
