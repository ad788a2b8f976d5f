// Services of the knowledge services shared by the product-data types.
#pragma once

#include "ZYNIType.h"
#include "ZYNUnicodeString.h"

class ZYNCkeSharedServices {
 public:
  // The attribute that holds the logical name of objects of `type`; E_FAIL,
  // `attribute` untouched, when the type has none (or there is no type).
  static HRESULT GetAttributeUsedForLogicalName(const ZYNIType_var& type, ZYNUnicodeString& attribute);
};
