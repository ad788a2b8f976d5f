// The reports of an object (the checks and results that follow it).
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIReports;

class ZYNIReports : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIReports, ZYNBaseUnknown)
 public:
  // The object's reports (the list is replaced).
  virtual HRESULT GetReports(ZYNListValZYNBaseUnknown_var& reports) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIReports);
