// Names of objects as the search services read them.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNSearchNameCriteria {
 public:
  // The full name of a view, else the object's alias, else its display name; E_FAIL (name untouched) when
  // the object is null or has neither.
  static HRESULT GetObjectName(ZYNBaseUnknown* object, ZYNUnicodeString& name);
};
