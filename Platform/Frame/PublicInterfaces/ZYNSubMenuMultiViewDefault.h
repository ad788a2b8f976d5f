// The platform's ready-made sub-menu of an element shown in several views.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNCmdStarter.h"

class ZYNSubMenuMultiViewDefault {
 public:
  ZYNSubMenuMultiViewDefault() = delete;

  // A new item for the element's sub-menu (the caller owns its reference), or
  // null when the platform offers none for it.
  static ZYNCmdStarter* GetMenu(const ZYNBaseUnknown_var& element);
};
