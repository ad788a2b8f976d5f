// The support planes of a model-based view.
#pragma once

#include "ZYNLists.h"

// Hands out support planes through a caller's list; the placeholder ahead of ListSupportPlanes
// keeps it second in the virtual table.
extern const IID IID_ZYNIDibSupportPlaneManager;

class ZYNIDibSupportPlaneManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibSupportPlaneManager, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual HRESULT ListSupportPlanes(ZYNListValZYNBaseUnknown_var& planes) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibSupportPlaneManager);
