// Scales of the panels.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDfuScaleAndUnitsToolbox {
 public:
  // The fraction numerator/denominator nearest `value` among the convergents
  // of its continued fraction: the first one within 10^-digits of it
  // (relative to the value), digits taken between 1 and 15. E_FAIL, with
  // both left as they were, for a value that is not finite or not above 0.
  static HRESULT DecimalToFractionConvertor(double value, double& numerator, double& denominator, int digits);

  ZYNDfuScaleAndUnitsToolbox() = delete;
};
