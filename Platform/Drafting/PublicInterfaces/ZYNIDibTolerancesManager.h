// The tolerances of a drafting object's model, by the platform's kind
// numbers: 3 compares angles and scales, 6 and 7 bound the allowed scales.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDibTolerancesManager;

class ZYNIDibTolerancesManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibTolerancesManager, ZYNBaseUnknown)
 public:
  // The tolerance of that kind; 0.0 for a kind the model does not know.
  virtual double GetTolerance(int kind) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibTolerancesManager);
