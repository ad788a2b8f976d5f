// The contextual sub-menu of view texts: refresh and the alignment container.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNEAnnViewTextCtxSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNEAnnViewTextCtxSubMenu)
 public:
  ZYNEAnnViewTextCtxSubMenu();
  ~ZYNEAnnViewTextCtxSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNEAnnViewTextCtxSubMenu();
