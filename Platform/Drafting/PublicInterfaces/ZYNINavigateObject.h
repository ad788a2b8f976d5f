// Navigation in the document tree.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNINavigateObject;

class ZYNINavigateObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNINavigateObject, ZYNBaseUnknown)
 public:
  // A new list of the object's children that the caller deletes, or null.
  virtual ZYNListValZYNBaseUnknown_var* GetChildren() = 0;
};
ZYN_DECLARE_HANDLE(ZYNINavigateObject);
