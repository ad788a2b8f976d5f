// The owner of a view's local changes to its generative view style.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftGVSOverloadOwner;

class ZYNIDftGVSOverloadOwner : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGVSOverloadOwner, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  // 3: updates the view from its style.
  virtual HRESULT Update() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGVSOverloadOwner);
