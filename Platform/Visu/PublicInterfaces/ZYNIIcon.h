// The icon that stands for an object in lists and trees.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIIcon;

class ZYNIIcon : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIIcon, ZYNBaseUnknown)
 public:
  // The name of the object's icon into `name`.
  virtual HRESULT GetIconName(ZYNUnicodeString& name) = 0;
  // 2nd operation, unused here.
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
};
ZYN_DECLARE_HANDLE(ZYNIIcon);
