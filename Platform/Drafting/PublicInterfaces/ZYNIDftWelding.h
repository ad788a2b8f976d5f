// A welding symbol.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDftWelding;

class ZYNIDftWelding : public ZYNReservedSlots<ZYNBaseUnknown, 46> {
  ZYN_INTERFACE(ZYNIDftWelding, ZYNBaseUnknown)
 public:
  // 47th operation: sets `linked` non-zero when the welding is linked to the
  // geometry it marks.
  virtual HRESULT IsLinkedToGeometry(unsigned char& linked) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftWelding);
