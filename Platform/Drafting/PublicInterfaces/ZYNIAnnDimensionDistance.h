// What makes a 3D dimension a distance dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnDimensionDistance;

class ZYNIAnnDimensionDistance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimensionDistance, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimensionDistance);
