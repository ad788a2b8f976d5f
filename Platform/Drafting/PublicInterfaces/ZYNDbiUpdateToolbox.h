// Update state of drafting views.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDbiUpdateToolbox {
 public:
  // Sets `status` non-zero when the view is locked against updates.
  static HRESULT GetLockStatus(ZYNBaseUnknown* view, int& status);
};
