// An area fill (a hatched, dotted or coloured region).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwAreaFill;

class ZYNIDrwAreaFill : public ZYNReservedSlots<ZYNBaseUnknown, 11> {
  ZYN_INTERFACE(ZYNIDrwAreaFill, ZYNBaseUnknown)
 public:
  // 12th operation: S_OK when the fill may be isolated from the geometry it
  // was made on.
  virtual HRESULT IsIsolatable() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwAreaFill);
