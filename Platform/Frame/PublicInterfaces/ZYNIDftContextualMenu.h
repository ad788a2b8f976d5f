// The drafting contextual menu of a workshop: the menu object of a workshop
// ("<workshop>_CtxMnu") adds the workshop's drafting items to a menu.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNCmdContainer;

extern const IID IID_ZYNIDftContextualMenu;

class ZYNIDftContextualMenu : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftContextualMenu, ZYNBaseUnknown)
 public:
  // Adds the items for the UI-active object to the menu.
  virtual HRESULT AddContextualMenu(ZYNCmdContainer* menu, ZYNBaseUnknown* uiActive) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftContextualMenu);
