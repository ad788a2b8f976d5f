// One part of a dimension's value (the main or the dual value): its tolerance
// and its numerical formats.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwDimValueComponent;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimValueComponent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimValueComponent, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  virtual HRESULT Slot3() { return E_NOTIMPL; }
  // 4: the tolerance object (answering ZYNIDrwDimTolerance); E_FAIL and null
  // when the part has no tolerance.
  virtual HRESULT GetTolerance(ZYNBaseUnknown_var& tolerance) = 0;
  // 5: the numerical format of that index (answering
  // ZYNIDrwDimNumericalFormat): 1, or 2 for the second format of a chamfer;
  // E_FAIL and null when there is none.
  virtual HRESULT GetNumericalFormat(ZYNBaseUnknown_var& format, int index) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimValueComponent);
