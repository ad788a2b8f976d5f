// An object that can be redrawn after a change.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDibRedrawNode;

class ZYNIDibRedrawNode : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibRedrawNode, ZYNBaseUnknown)
 public:
  virtual HRESULT Redraw() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibRedrawNode);
