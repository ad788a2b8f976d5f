// Lets other libraries append items to the contextual sub-menu of views:
// attached to view late types, it is asked once the view's own items are in.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNCmdAccess.h"
#include "ZYNIUIActivate.h"

extern const IID IID_ZYNIDftCtxSubMenuExtend;

class ZYNIDftCtxSubMenuExtend : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftCtxSubMenuExtend, ZYNBaseUnknown)
 public:
  // Appends after `head`, the first item of the sub-menu (null when the view
  // added none: there is then nothing to append to).
  virtual HRESULT ExtendSubMenu(ZYNCmdAccess* head, ZYNIUIActivate* uiActive) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftCtxSubMenuExtend);
