// Answered by an instance of supplemental geometry (geometry added to a
// product for its annotations).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDifSupplementalGeometryInstance;

class ZYNIDifSupplementalGeometryInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifSupplementalGeometryInstance, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDifSupplementalGeometryInstance);
