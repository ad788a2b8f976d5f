// One print-area preset of the sheet page: a name and a size (millimetres).
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDrwPrintSheetFormat : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNDrwPrintSheetFormat)
 public:
  ZYNDrwPrintSheetFormat() = default;

  ZYNUnicodeString _name;
  double _width = 100.0;
  double _height = 100.0;

 protected:
  ~ZYNDrwPrintSheetFormat() override = default;
};
