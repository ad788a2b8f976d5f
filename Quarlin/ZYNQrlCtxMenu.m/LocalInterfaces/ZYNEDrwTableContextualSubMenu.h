// The contextual sub-menu of tables: refresh, editing a bill of material and
// isolating tables from their references.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNEDrwTableContextualSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNEDrwTableContextualSubMenu)
 public:
  ZYNEDrwTableContextualSubMenu();
  ~ZYNEDrwTableContextualSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEDrwTableContextualSubMenu();
