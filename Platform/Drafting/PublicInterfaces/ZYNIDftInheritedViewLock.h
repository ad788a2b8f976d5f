// The lock that a view (or an element of it) inherits from its view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftInheritedViewLock;

class ZYNIDftInheritedViewLock : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftInheritedViewLock, ZYNBaseUnknown)
 public:
  // 1 when the element is locked.
  virtual unsigned char IsLocked() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftInheritedViewLock);
