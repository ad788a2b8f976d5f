// The description names that a dimension style (or another holder of
// dimension properties) gives the main and the dual value.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDrwDimensionProperties;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimensionProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimensionProperties, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  // 2: the tolerance description names of the main and the dual value.
  virtual HRESULT GetToleranceNames(ZYNUnicodeString& main, ZYNUnicodeString& dual) = 0;
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  // 5: the numerical-display description names of the main and the dual
  // value.
  virtual HRESULT GetNumericalDisplayNames(ZYNUnicodeString& main, ZYNUnicodeString& dual) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimensionProperties);
