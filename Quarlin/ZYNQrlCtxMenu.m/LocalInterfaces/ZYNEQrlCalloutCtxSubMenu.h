// The contextual sub-menu of callouts: there is none.
#pragma once

#include "ZYNIContextualSubMenu.h"

class ZYNEQrlCalloutCtxSubMenu : public ZYNIContextualSubMenu {
  ZYN_DECLARE_CLASS(ZYNEQrlCalloutCtxSubMenu)
 public:
  ZYNEQrlCalloutCtxSubMenu();

  // Always null.
  ZYNCmdAccess* GetContextualSubMenu() override;

 protected:
  ~ZYNEQrlCalloutCtxSubMenu() override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEQrlCalloutCtxSubMenu();
