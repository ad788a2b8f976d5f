// An item generated in a drawing (a projected edge, a point).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrawItem;

class ZYNIDrawItem : public ZYNReservedSlots<ZYNBaseUnknown, 62> {
  ZYN_INTERFACE(ZYNIDrawItem, ZYNBaseUnknown)
 public:
  // 63rd operation: S_OK when the item was duplicated already; a failure
  // code when it was not (E_NOTIMPL from an item that does not tell).
  virtual HRESULT IsDuplicated() { return E_NOTIMPL; }
};
ZYN_DECLARE_HANDLE(ZYNIDrawItem);
