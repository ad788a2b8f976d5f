// The contextual menu of callouts: reframing on the callout's resulting view,
// resetting its size and position, and the switch that frees its text, the
// last two for callouts of 2D layouts. The items go into the callout's menu
// container and are taken out again at the next request.
#pragma once

#include "TIE_ZYNIContextualMenu.h"
#include "ZYNExtIContextualMenu.h"

class ZYNEQrlCalloutCtxMenu : public ZYNExtIContextualMenu {
  ZYN_DECLARE_CLASS(ZYNEQrlCalloutCtxMenu)
 public:
  ZYNEQrlCalloutCtxMenu();

  // Hands out the callout's container (borrowed). S_OK when items were
  // added, S_FALSE when there is nothing to offer, E_UNEXPECTED without a
  // container, editor or selection.
  virtual HRESULT GetContextualMenu(ZYNCmdContainer*& menu);

 protected:
  ~ZYNEQrlCalloutCtxMenu() override;
};

using TIEZYNIContextualMenuZYNEQrlCalloutCtxMenu =
    ZYNTie<TIEZYNIContextualMenu, ZYNEQrlCalloutCtxMenu, ZYNTieKind::Chained>;

// The forwarder linked to the implementation, or a new one (a reference the
// caller owns).
ZYNBaseUnknown* CreateTIEZYNIContextualMenuZYNEQrlCalloutCtxMenu(ZYNBaseUnknown* implementation);
