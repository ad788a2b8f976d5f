// The contextual menu of callout texts: the switch that frees the text, for
// texts of 2D layouts and capture instances. It owns the container it fills
// from its construction to its end.
#pragma once

#include "TIE_ZYNIContextualMenu.h"
#include "ZYNCmdContainer.h"

class ZYNEQrlCalloutTextCtxMenu : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNEQrlCalloutTextCtxMenu)
 public:
  ZYNEQrlCalloutTextCtxMenu();

  ZYNEQrlCalloutTextCtxMenu(const ZYNEQrlCalloutTextCtxMenu&) = delete;
  ZYNEQrlCalloutTextCtxMenu& operator=(const ZYNEQrlCalloutTextCtxMenu&) = delete;

  // Hands out the container (borrowed); `menu` is left as it was when there
  // is none. S_OK when the item was added, S_FALSE when there is nothing to
  // offer, E_UNEXPECTED without a container, editor or selection.
  virtual HRESULT GetContextualMenu(ZYNCmdContainer*& menu);

 protected:
  ~ZYNEQrlCalloutTextCtxMenu() override;

 private:
  ZYNCmdContainer* _container = nullptr;
};

using TIEZYNIContextualMenuZYNEQrlCalloutTextCtxMenu =
    ZYNTie<TIEZYNIContextualMenu, ZYNEQrlCalloutTextCtxMenu, ZYNTieKind::Chained>;

ZYNBaseUnknown* CreateTIEZYNIContextualMenuZYNEQrlCalloutTextCtxMenu(ZYNBaseUnknown* implementation);
