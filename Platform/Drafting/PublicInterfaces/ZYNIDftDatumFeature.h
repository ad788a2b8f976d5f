// A datum feature.
#pragma once

#include "ZYNBaseUnknown.h"

// Carries no operations of its own; answering this IID is what marks an object as a datum feature.
extern const IID IID_ZYNIDftDatumFeature;

class ZYNIDftDatumFeature : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftDatumFeature, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftDatumFeature);
