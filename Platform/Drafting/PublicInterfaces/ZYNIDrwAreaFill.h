// An area fill (a hatched, dotted or coloured region).
#pragma once

#include "ZYNISpecObject.h"

extern const IID IID_ZYNIDrwAreaFill;

class ZYNIDrwAreaFill : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAreaFill, ZYNBaseUnknown)
 public:
  // 1st operation: the fill's pattern becomes `pattern`.
  virtual HRESULT SetPattern(const ZYNISpecObject_var& pattern) = 0;
  // 2nd operation: the fill's pattern, or null.
  virtual ZYNBaseUnknown_var GetPattern() = 0;
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation5() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation6() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation7() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation9() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation10() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation11() { return E_NOTIMPL; }
  // 12th operation: S_OK when the fill may be isolated from the geometry it
  // was made on.
  virtual HRESULT IsIsolatable() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwAreaFill);
