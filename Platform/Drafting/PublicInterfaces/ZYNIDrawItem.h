// A generated drafting item (an element that a view's generation made).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrawItem;

class ZYNIDrawItem : public ZYNReservedSlots<ZYNBaseUnknown, 62> {
  ZYN_INTERFACE(ZYNIDrawItem, ZYNBaseUnknown)
 public:
  // 63rd operation: S_OK when the item was duplicated already; a failure
  // code when it was not.
  virtual HRESULT IsDuplicated() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrawItem);
