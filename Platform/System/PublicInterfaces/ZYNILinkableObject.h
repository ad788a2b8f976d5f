// An object that belongs to a document.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNILinkableObject;

class ZYNILinkableObject : public ZYNReservedSlots<ZYNBaseUnknown, 8> {
  ZYN_INTERFACE(ZYNILinkableObject, ZYNBaseUnknown)
 public:
  // 9th operation: the object's document (no reference added), or null.
  virtual ZYNBaseUnknown* GetDocument() = 0;
};
ZYN_DECLARE_HANDLE(ZYNILinkableObject);
