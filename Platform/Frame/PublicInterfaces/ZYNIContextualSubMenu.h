// The contextual sub-menu of a picked object: the platform asks the object
// for it and shows the chain of items it gets.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNCmdAccess;

extern const IID IID_ZYNIContextualSubMenu;

class ZYNIContextualSubMenu : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIContextualSubMenu, ZYNBaseUnknown)
 public:
  // The first item of the chain, or null for no sub-menu. The chain stays the
  // answering object's (no reference is handed out).
  virtual ZYNCmdAccess* GetContextualSubMenu() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIContextualSubMenu);
