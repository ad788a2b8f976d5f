// A fix-together constraint between 2D elements.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DFixTogether;

class ZYNI2DFixTogether : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DFixTogether, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DFixTogether);
