// The positional link of an annotation to the element it is placed by.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwPositionalLink;

class ZYNIDrwPositionalLink : public ZYNReservedSlots<ZYNBaseUnknown, 22> {
  ZYN_INTERFACE(ZYNIDrwPositionalLink, ZYNBaseUnknown)
 public:
  // 23rd operation: how the annotation follows the element; 2 is rigid.
  virtual HRESULT GetPositioningMode(int& mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwPositionalLink);
