// An object that stands for a path of objects.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIPathObject;

class ZYNIPathObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPathObject, ZYNBaseUnknown)
 public:
  // The objects of the path (replaced).
  virtual HRESULT GetPathObjects(ZYNOmxBaseVector& objects) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPathObject);
