// An object of a document tree (drawing, sheet, view, annotation).
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNISpecObject;

class ZYNISpecObject : public ZYNReservedSlots<ZYNBaseUnknown, 11> {
  ZYN_INTERFACE(ZYNISpecObject, ZYNBaseUnknown)
 public:
  // 12th operation: the object that holds this one in the document tree (a
  // new reference), or null for a root.
  virtual ZYNBaseUnknown* GetFather() = 0;
  virtual ZYNUnicodeString GetDisplayName() = 0;
  // The container that keeps the object's data (a new reference), or null.
  virtual ZYNBaseUnknown* GetContainer() = 0;
  // 15th operation: the container of the generative view styles of a
  // drawing (null for other objects).
  virtual ZYNBaseUnknown_var GetGVSContainer() { return NULL_var; }
};
ZYN_DECLARE_HANDLE(ZYNISpecObject);
using ZYNListValZYNISpecObject_var = ZYNListVal<ZYNISpecObject_var>;
