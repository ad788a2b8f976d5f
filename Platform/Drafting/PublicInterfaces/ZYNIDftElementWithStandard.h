// A drafting element governed by a drafting standard.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftElementWithStandard;

class ZYNIDftElementWithStandard : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftElementWithStandard, ZYNBaseUnknown)
 public:
  // 1: the element's standard (a new reference that the caller releases), or
  // null.
  virtual HRESULT GetStandard(ZYNBaseUnknown*& standard) = 0;
  // The same first operation under the name text services know it by.
  HRESULT GetElementStandard(ZYNBaseUnknown*& standard) { return GetStandard(standard); }
};
ZYN_DECLARE_HANDLE(ZYNIDftElementWithStandard);
