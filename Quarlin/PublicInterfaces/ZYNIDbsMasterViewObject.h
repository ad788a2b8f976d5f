// The view object that stands for a view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDbsMasterViewObject;

class ZYNIDbsMasterViewObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsMasterViewObject, ZYNBaseUnknown)
 public:
  virtual HRESULT GetMasterViewObject(ZYNBaseUnknown_var& object) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsMasterViewObject);
