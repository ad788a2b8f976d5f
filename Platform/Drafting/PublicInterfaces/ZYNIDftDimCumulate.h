// The cumulated display of a dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftDimCumulate;

class ZYNIDftDimCumulate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftDimCumulate, ZYNBaseUnknown)
 public:
  // 1: 0 for a cumulated dimension.
  virtual int GetCumulateMode() = 0;
  // The same answer under the name the panels use.
  int IsCumulated() { return GetCumulateMode(); }
};
ZYN_DECLARE_HANDLE(ZYNIDftDimCumulate);
