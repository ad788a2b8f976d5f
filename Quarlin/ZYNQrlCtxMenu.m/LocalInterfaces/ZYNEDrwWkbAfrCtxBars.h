// The context bars of the drafting workbenches, on their late types: the
// main workbench ("Drw_AfrCtxBar", the drafting model), the detail-sheet
// workbench ("ZYNDrwDetailWkb_AfrCtxBar", the template commands) and the
// background workbench ("DrwBG_AfrCtxBar", the sketcher's items only).
#pragma once

#include "ZYNEDrwWkAfrCtxBarCommandDescription.h"

class ZYNEDrwMainWkbAfrCtxBar : public ZYNEDrwWkAfrCtxBarCommandDescription {
  ZYN_DECLARE_CLASS(ZYNEDrwMainWkbAfrCtxBar)
 public:
  ZYNEDrwMainWkbAfrCtxBar();

 protected:
  ~ZYNEDrwMainWkbAfrCtxBar() override;
};

class ZYNEDrwDetailWkbAfrCtxBar : public ZYNEDrwWkAfrCtxBarCommandDescription {
  ZYN_DECLARE_CLASS(ZYNEDrwDetailWkbAfrCtxBar)
 public:
  ZYNEDrwDetailWkbAfrCtxBar();

 protected:
  ~ZYNEDrwDetailWkbAfrCtxBar() override;
};

class ZYNEDrwBackWkbAfrCtxBar : public ZYNEDrwWkAfrCtxBarCommandDescription {
  ZYN_DECLARE_CLASS(ZYNEDrwBackWkbAfrCtxBar)
 public:
  ZYNEDrwBackWkbAfrCtxBar();

 protected:
  ~ZYNEDrwBackWkbAfrCtxBar() override;
};

ZYNBaseUnknown* CreateBOAZYNIAfrCtxBarZYNEDrwMainWkbAfrCtxBar();
ZYNBaseUnknown* CreateBOAZYNIAfrCtxBarZYNEDrwDetailWkbAfrCtxBar();
ZYNBaseUnknown* CreateBOAZYNIAfrCtxBarZYNEDrwBackWkbAfrCtxBar();
