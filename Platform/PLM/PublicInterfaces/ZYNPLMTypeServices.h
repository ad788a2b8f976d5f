// Services over product-data types.
#pragma once

#include "ZYNIAdpType.h"
#include "ZYNIType.h"

class ZYNPLMTypeServices {
 public:
  // The knowledge type of a product-data type (a new reference); E_FAIL and
  // null when it has none (or there is no type).
  static HRESULT GetKweTypeFromAdpType(ZYNIAdpType* adpType, ZYNIType*& kweType);
};
