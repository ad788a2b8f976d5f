// Services over the drafting model.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftModelToolbox {
 public:
  // The make-up that frames the view on its sheet, or null when it has none
  // (or for a null view).
  static ZYNBaseUnknown_var FindMakeup(ZYNBaseUnknown* view);

  ZYNDftModelToolbox() = delete;
};
