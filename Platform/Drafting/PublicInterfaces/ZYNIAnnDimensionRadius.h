// What makes a 3D dimension a radius dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnDimensionRadius;

class ZYNIAnnDimensionRadius : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimensionRadius, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimensionRadius);
