// Base of the drafting objects' contextual sub-menus. It keeps the chain it
// hands out, checks that the selection lies under the UI-active object, lets
// the derived family builder add its items and then adds the items that every
// family shares: replace all details by their latest revision and create
// product-data templates, offered when every selected object allows them.
#pragma once

#include "ZYNCmdAccess.h"
#include "ZYNCmdContainer.h"
#include "ZYNCmdSeparator.h"
#include "ZYNCmdStarter.h"
#include "ZYNIContextualSubMenu.h"
#include "ZYNString.h"

class ZYNDrwContextualSubMenuAdapt : public ZYNIContextualSubMenu {
  ZYN_DECLARE_CLASS(ZYNDrwContextualSubMenuAdapt)
 public:
  ZYNDrwContextualSubMenuAdapt();
  ~ZYNDrwContextualSubMenuAdapt() override;

  ZYNDrwContextualSubMenuAdapt(const ZYNDrwContextualSubMenuAdapt&) = delete;
  ZYNDrwContextualSubMenuAdapt& operator=(const ZYNDrwContextualSubMenuAdapt&) = delete;

 private:
  // Leaving for state 2 frees the chain: the items must not outlive the
  // commands they are bound to.
  HRESULT ChangeComponentState(ZYNBaseUnknown::ComponentState from, ZYNBaseUnknown::ComponentState to,
                               const ZYNSysChangeComponentStateContext* context) override;
  // The chain, rebuilt at every call and valid until the next one; null when
  // there is no sub-menu for the current selection.
  ZYNCmdAccess* GetContextualSubMenu() override;

 public:
  // Appends the family's items to the chain (the root field). The base does
  // not look at the result.
  virtual HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) = 0;

 protected:
  // Attaches a chain built elsewhere after the last item of a starter or
  // separator root, or as the last child of a container root; no root: after
  // the object's own chain, of which it becomes the root when empty.
  void AddOnZYNCmdAccess(ZYNCmdAccess* root, ZYNCmdAccess* item);
  // Append to the given root, or to the object's chain when none is given;
  // never as sibling of a container root. The item is borrowed from the chain.
  ZYNCmdContainer* AppendContainerToSubMenu(ZYNCmdAccess* root, const ZYNString& name);
  ZYNCmdSeparator* AppendSeparatorToSubMenu(ZYNCmdAccess* root, const ZYNString& name);
  ZYNCmdStarter* AppendStarterToSubMenu(ZYNCmdAccess* root, const ZYNString& itemName, const ZYNString& headerName);
  // Makes the starter's header available or unavailable.
  void TurnStrAvailOrUnavai(const ZYNCmdStarter* starter, const unsigned char& available) const;
  // True when the selected objects hold an unlocked view whose edges may be
  // isolated.
  unsigned char IsCSOValidForIsolateUseEdge();

  // The root of the chain built last (owned).
  ZYNCmdAccess* _root = nullptr;
};
