// The contextual sub-menu of 2D dimensions: swap between radius and diameter,
// angle sector, measuring and representation modes, interruption, clipping,
// centring, rerouting, grouping into systems and the null-dimension switch.
// It keeps the chain it handed out until the next request or its end.
#pragma once

#include "TIE_ZYNIContextualSubMenu.h"
#include "ZYNCmdAccess.h"
#include "ZYNExtIContextualSubMenu.h"

class ZYNDrwDimContextualSubMenu : public ZYNExtIContextualSubMenu {
  ZYN_DECLARE_CLASS(ZYNDrwDimContextualSubMenu)
 public:
  ZYNDrwDimContextualSubMenu();

  ZYNDrwDimContextualSubMenu(const ZYNDrwDimContextualSubMenu&) = delete;
  ZYNDrwDimContextualSubMenu& operator=(const ZYNDrwDimContextualSubMenu&) = delete;

  // The head of the chain built for the current selection (borrowed), or
  // null when the selection gets no sub-menu.
  virtual ZYNCmdAccess* GetContextualSubMenu();

 protected:
  ~ZYNDrwDimContextualSubMenu() override;

 private:
  ZYNCmdAccess* _root = nullptr;
};

using TIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu =
    ZYNTie<TIEZYNIContextualSubMenu, ZYNDrwDimContextualSubMenu, ZYNTieKind::Plain>;

// A new forwarder over the implementation (a reference the caller owns).
ZYNBaseUnknown* CreateTIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu(ZYNBaseUnknown* implementation);
