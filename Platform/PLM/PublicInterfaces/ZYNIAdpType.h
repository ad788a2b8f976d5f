// A product-data type.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAdpType;

// Declares no operations of its own beyond those the macro brings.
class ZYNIAdpType : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAdpType, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIAdpType);
