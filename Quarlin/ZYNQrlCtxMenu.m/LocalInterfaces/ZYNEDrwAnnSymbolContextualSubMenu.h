// The contextual sub-menu of engineering symbols: refresh, and for a
// selection of symbols only, isolation from references and their content.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNEDrwAnnSymbolContextualSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNEDrwAnnSymbolContextualSubMenu)
 public:
  ZYNEDrwAnnSymbolContextualSubMenu();
  ~ZYNEDrwAnnSymbolContextualSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEDrwAnnSymbolContextualSubMenu();
