// The drafting workshops' menu object: fills the frame's contextual menu with
// the drafting items when the UI-active object is a drawing (or a 2D
// layout, which is one too).
#pragma once

#include "ZYNDftContextualMenuAdapt.h"

class ZYNEDrwWkContextualMenu : public ZYNDftContextualMenuAdapt {
  ZYN_DECLARE_CLASS(ZYNEDrwWkContextualMenu)
 public:
  ZYNEDrwWkContextualMenu();

  // E_UNEXPECTED, with nothing added, without a menu, without a UI-active
  // object or for one that is no drawing.
  HRESULT AddContextualMenu(ZYNCmdContainer* menu, ZYNBaseUnknown* uiActive) override;

 protected:
  ~ZYNEDrwWkContextualMenu() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuZYNEDrwWkContextualMenu();
