// Editability of product-data objects, for a given usage.
#pragma once

#include "ZYNLists.h"

// One answer per object: non-zero when editable.
using ZYNListOfBoolean = ZYNListVal<unsigned char>;

class ZYNPLMEditabilityUIServices {
 public:
  // Fills `editable` with one answer per object of `objects`, in order.
  // `usage` tells what the caller means to do with the objects.
  static HRESULT GetEditabilityStatus(const ZYNListPtrZYNBaseUnknown& objects, int usage, ZYNListOfBoolean& editable);
};
