// The contextual sub-menu of sheets: force pick, upgrade and refresh, the
// print-area container, alignment to the standard, reorder and sort, and the
// 2D-layout isolate-use-edge item.
#pragma once

#include "ZYNDrwContextualSubMenuAdapt.h"

class ZYNESheetContextualSubMenu : public ZYNDrwContextualSubMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNESheetContextualSubMenu)
 public:
  ZYNESheetContextualSubMenu();
  ~ZYNESheetContextualSubMenu() override;

  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override;
};

ZYNBaseUnknown* CreateBOAZYNIContextualSubMenuZYNESheetContextualSubMenu();
