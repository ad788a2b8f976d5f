// The warning shown when an equivalent filter cannot be applied in the
// current product context.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNQrlEquivalentFilterToolbox {
 public:
  // Status 0 and 1 need no warning; 2 to 5 show one.
  static HRESULT DisplayWarningIfNeeded(const int& status);
};
