// An annotation set: it holds capture instances.
#pragma once

#include "ZYNLists.h"

// Returns its capture instances as a list handle rather than an HRESULT, with two placeholders
// keeping that operation third in the virtual table.
extern const IID IID_ZYNIDifAnnotationSet;

class ZYNIDifAnnotationSet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifAnnotationSet, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual ZYNListValZYNBaseUnknown_var GetCaptureInstances() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifAnnotationSet);
