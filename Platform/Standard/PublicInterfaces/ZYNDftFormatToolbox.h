// Sheet formats that standards give.
#pragma once

#include "ZYNDrwStdSheetFormat.h"

class ZYNDftFormatToolbox {
 public:
  // The default sheet format of a named standard. E_FAIL when it has none.
  static HRESULT GetDefaultFormatPropertiesForStandard(const ZYNUnicodeString& standard, ZYNDrwStdSheetFormat& format);

  ZYNDftFormatToolbox() = delete;
};
