// A working support of the sketcher (a plane with its grid).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIGSMWorkingSupport;

class ZYNIGSMWorkingSupport : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGSMWorkingSupport, ZYNBaseUnknown)
 public:
  virtual HRESULT GetGrid(ZYNBaseUnknown_var& grid) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGSMWorkingSupport);
