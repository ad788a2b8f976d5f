// The contextual sub-menu of dimension systems: interruption, clipping and
// grouping into systems. It keeps the chain it handed out until the next
// request or its end.
#pragma once

#include "TIE_ZYNIContextualSubMenu.h"
#include "ZYNCmdAccess.h"
#include "ZYNExtIContextualSubMenu.h"

class ZYNDrwSysContextualSubMenu : public ZYNExtIContextualSubMenu {
  ZYN_DECLARE_CLASS(ZYNDrwSysContextualSubMenu)
 public:
  ZYNDrwSysContextualSubMenu();

  ZYNDrwSysContextualSubMenu(const ZYNDrwSysContextualSubMenu&) = delete;
  ZYNDrwSysContextualSubMenu& operator=(const ZYNDrwSysContextualSubMenu&) = delete;

  // The head of the chain built for the current selection (borrowed), or
  // null when the selection gets no sub-menu.
  virtual ZYNCmdAccess* GetContextualSubMenu();

 protected:
  ~ZYNDrwSysContextualSubMenu() override;

 private:
  ZYNCmdAccess* _root = nullptr;
};

using TIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu =
    ZYNTie<TIEZYNIContextualSubMenu, ZYNDrwSysContextualSubMenu, ZYNTieKind::Plain>;

// A new forwarder over the implementation (a reference the caller owns).
ZYNBaseUnknown* CreateTIEZYNIContextualSubMenuZYNDrwSysContextualSubMenu(ZYNBaseUnknown* implementation);
