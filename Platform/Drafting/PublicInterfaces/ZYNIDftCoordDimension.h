// A coordinate dimension.
#pragma once

#include "ZYNBaseUnknown.h"

// Adds no operation to the base interface; its IID is what sets coordinate dimensions apart.
extern const IID IID_ZYNIDftCoordDimension;

class ZYNIDftCoordDimension : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftCoordDimension, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftCoordDimension);
