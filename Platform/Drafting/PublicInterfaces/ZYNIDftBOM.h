// A bill of material placed on a sheet.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftBOM;

class ZYNIDftBOM : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftBOM, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDftBOM);
