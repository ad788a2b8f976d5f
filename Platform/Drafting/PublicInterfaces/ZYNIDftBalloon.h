// A balloon.
#pragma once

#include "ZYNBaseUnknown.h"

// Declares no operation beyond the base, so it serves to identify balloons.
extern const IID IID_ZYNIDftBalloon;

class ZYNIDftBalloon : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftBalloon, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftBalloon);
