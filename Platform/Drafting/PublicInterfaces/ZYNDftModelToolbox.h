// Services over the drafting model.
#pragma once

#include "ZYNIDibViewMakeUp.h"

class ZYNDftModelToolbox {
 public:
  // The make-up of a view, or null.
  static ZYNIDibViewMakeUp_var FindMakeup(const ZYNBaseUnknown_var& view);
};
