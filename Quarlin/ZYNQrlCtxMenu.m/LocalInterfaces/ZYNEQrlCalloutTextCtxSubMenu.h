// The contextual sub-menu of callout texts: there is none.
#pragma once

#include "ZYNIContextualSubMenu.h"

class ZYNEQrlCalloutTextCtxSubMenu : public ZYNIContextualSubMenu {
  ZYN_DECLARE_CLASS(ZYNEQrlCalloutTextCtxSubMenu)
 public:
  ZYNEQrlCalloutTextCtxSubMenu();

  // Always null.
  ZYNCmdAccess* GetContextualSubMenu() override;

 protected:
  ~ZYNEQrlCalloutTextCtxSubMenu() override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEQrlCalloutTextCtxSubMenu();
