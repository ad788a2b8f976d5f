// The contextual sub-menu of 2D details and their dittos: the detail items
// when a detail is selected, the ditto items otherwise, then refresh,
// reorder and sort, and display areas.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNDrwDetailContextualSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNDrwDetailContextualSubMenu)
 public:
  ZYNDrwDetailContextualSubMenu();
  ~ZYNDrwDetailContextualSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNDrwDetailContextualSubMenu();
