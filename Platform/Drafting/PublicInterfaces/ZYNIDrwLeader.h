// A 2D leader of a drafting annotation.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwLeader;

class ZYNIDrwLeader : public ZYNReservedSlots<ZYNBaseUnknown, 14> {
  ZYN_INTERFACE(ZYNIDrwLeader, ZYNBaseUnknown)
 public:
  // 15th operation: the positional link of the leader's end, or null.
  virtual ZYNBaseUnknown_var GetPositionalLink() = 0;
  virtual HRESULT ReservedOperation16() { return E_NOTIMPL; }
  // 17th operation: the orientation link of the leader's end, or null.
  virtual ZYNBaseUnknown_var GetOrientationLink() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwLeader);
