// The model of a drafting table: its cells and the application object
// behind it (a report, a design table).
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwTableModel;

class ZYNIDrwTableModel : public ZYNReservedSlots<ZYNBaseUnknown, 27> {
  ZYN_INTERFACE(ZYNIDrwTableModel, ZYNBaseUnknown)
 public:
  // 28th operation: the application object that made the table, or null.
  virtual ZYNBaseUnknown_var GetApplicationObject() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwTableModel);
