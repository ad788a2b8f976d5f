// The contextual menu of a picked object: the platform asks the object for
// this interface when the user right-clicks it.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNCmdContainer;

extern const IID IID_ZYNIContextualMenu;

class ZYNIContextualMenu : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIContextualMenu, ZYNBaseUnknown)
 public:
  // The menu to show; the container stays the answering object's (no
  // reference is handed out).
  virtual HRESULT GetContextualMenu(ZYNCmdContainer*& menu) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIContextualMenu);
