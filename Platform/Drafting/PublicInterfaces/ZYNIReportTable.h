// The application object of a table made from a report.
#pragma once

#include "ZYNIReportRep.h"

extern const IID IID_ZYNIReportTable;

class ZYNIReportTable : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIReportTable, ZYNBaseUnknown)
 public:
  // The report representation; `rep` receives one reference the caller
  // owns, or null.
  virtual HRESULT GetReportRep(ZYNIReportRep*& rep) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIReportTable);
