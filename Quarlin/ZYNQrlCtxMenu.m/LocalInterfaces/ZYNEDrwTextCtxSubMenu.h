// The contextual sub-menu of texts: refreshing their attribute display.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNEDrwTextCtxSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNEDrwTextCtxSubMenu)
 public:
  ZYNEDrwTextCtxSubMenu();
  ~ZYNEDrwTextCtxSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEDrwTextCtxSubMenu();
