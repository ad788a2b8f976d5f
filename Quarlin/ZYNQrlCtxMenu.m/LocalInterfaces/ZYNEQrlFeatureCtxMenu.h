// The contextual menu of drafting objects: it knows no item itself and hands
// the request on to the menu object of the current workshop (the late type
// "<workshop>_CtxMnu"), which fills the picked object's menu container.
#pragma once

#include "TIE_ZYNIContextualMenu.h"
#include "ZYNExtIContextualMenu.h"

class ZYNEQrlFeatureCtxMenu : public ZYNExtIContextualMenu {
  ZYN_DECLARE_CLASS(ZYNEQrlFeatureCtxMenu)
 public:
  ZYNEQrlFeatureCtxMenu();

  // Hands out the picked object's container, filled by the workshop's menu
  // object for the UI-active object. E_FAIL, with nothing added, when the
  // workshop has no drafting menu object.
  virtual HRESULT GetContextualMenu(ZYNCmdContainer*& menu);

 protected:
  ~ZYNEQrlFeatureCtxMenu() override;
};

// ZYNIContextualMenu answered for the class, linked to it while it lives.
using TIEZYNIContextualMenuZYNEQrlFeatureCtxMenu =
    ZYNTie<TIEZYNIContextualMenu, ZYNEQrlFeatureCtxMenu, ZYNTieKind::Chained>;

// The forwarder of the implementation: the one already linked to it, or a
// new one (a reference the caller owns).
ZYNBaseUnknown* CreateTIEZYNIContextualMenuZYNEQrlFeatureCtxMenu(ZYNBaseUnknown* implementation);
