// The contextual sub-menu of a drawing: isolation of its generated views,
// upgrade, refresh and alignment by the drawing's own answers, and sorting
// the selected objects.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNDrwDrawingContextualSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNDrwDrawingContextualSubMenu)
 public:
  ZYNDrwDrawingContextualSubMenu();
  ~ZYNDrwDrawingContextualSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNDrwDrawingContextualSubMenu();
