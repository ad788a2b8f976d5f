// Answered by objects that can be made UI-active: how the frame activates
// them.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

extern const IID IID_ZYNIUIActivate;

class ZYNIUIActivate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIUIActivate, ZYNBaseUnknown)
 public:
  // The name of the command header that (re)activates the object.
  virtual HRESULT GetCommandHeaderName(ZYNString& name) = 0;
  // The name of the workshop the frame shows while the object is UI-active.
  virtual HRESULT GetWorkshopName(ZYNString& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIUIActivate);
