// What an object asks the Edit-Properties dialog for: the names of its
// property editors, in tab order.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIRootProperties;

class ZYNIRootProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIRootProperties, ZYNBaseUnknown)
 public:
  virtual ZYNListValZYNString GetListOfEditors() = 0;
  virtual void GetAssociatedObject() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIRootProperties);
