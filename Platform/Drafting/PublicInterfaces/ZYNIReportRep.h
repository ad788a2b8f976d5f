// The representation of a report (a bill of material) shown in a table.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIReportRep;

class ZYNIReportRep : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIReportRep, ZYNBaseUnknown)
 public:
  // The report object the representation shows, or null.
  virtual ZYNBaseUnknown_var GetReport() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIReportRep);
