// The contextual sub-menu of views: force pick, upgrade, refresh of the
// attribute display, view texts, reorder and sort, display areas, then what
// other libraries add through ZYNIDftCtxSubMenuExtend.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNEViewContextualSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNEViewContextualSubMenu)
 public:
  ZYNEViewContextualSubMenu();
  ~ZYNEViewContextualSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEViewContextualSubMenu();
