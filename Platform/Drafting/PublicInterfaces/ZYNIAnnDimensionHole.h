// What makes a 3D dimension a hole dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnDimensionHole;

class ZYNIAnnDimensionHole : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimensionHole, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimensionHole);
