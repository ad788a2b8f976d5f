// Answered by a mechanical part.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPrtPart;

class ZYNIPrtPart : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPrtPart, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPrtPart);
