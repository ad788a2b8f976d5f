// The numerical format of a part of a dimension's value.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDrwDimNumericalFormat;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimNumericalFormat : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimNumericalFormat, ZYNBaseUnknown)
 public:
  // 1: the name of the standard's numerical-display description it follows.
  virtual HRESULT GetDescriptionName(ZYNUnicodeString& name) = 0;
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  // 4: the precision (in the fractional mode, a denominator).
  virtual HRESULT GetPrecision(double& precision) = 0;
  // 5: the precision mode: 1 decimal, 2 fractional.
  virtual HRESULT GetPrecisionMode(int& mode) = 0;
  // 6: the display field of the description that tolerances follow,
  // counted from 1.
  virtual HRESULT GetDisplayedFactorNumber(int& field) = 0;
  // The operations below follow in this order; no caller fixes their
  // positions.
  virtual HRESULT SetDescriptionName(const ZYNUnicodeString& name) = 0;
  // The order of the displayed factors, counted from the description's last.
  virtual HRESULT GetUnitOrder(int& order) = 0;
  virtual HRESULT SetUnitOrder(int order) = 0;
  // 1 decimal, 2 fractional display.
  virtual HRESULT GetDisplayFormat(int& format) = 0;
  virtual HRESULT SetDisplayFormat(int format) = 0;
  virtual HRESULT SetPrecision(double precision) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimNumericalFormat);
