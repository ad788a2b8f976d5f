// An object whose contents follow a source and may be out of date.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwUpdateObservable;

class ZYNIDrwUpdateObservable : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwUpdateObservable, ZYNBaseUnknown)
 public:
  // 1 when the object is up to date with its source.
  virtual unsigned char IsUpToDate() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwUpdateObservable);
