// A hook that marks a callout as manipulatable; callers only test whether a
// callout answers it.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDbcCalloutManipulatable;

class ZYNIDbcCalloutManipulatable : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbcCalloutManipulatable, ZYNBaseUnknown)
 public:
  // Operations of the implementing libraries that this library never calls;
  // they keep their slots.
  virtual HRESULT ReservedOperation1() = 0;
  virtual HRESULT ReservedOperation2() = 0;
  virtual HRESULT ReservedOperation3() = 0;
  virtual HRESULT ReservedOperation4() = 0;
  virtual HRESULT ReservedOperation5() = 0;
  virtual HRESULT ReservedOperation6() = 0;
  virtual HRESULT ReservedOperation7() = 0;
  virtual HRESULT ReservedOperation8() = 0;
  virtual HRESULT ReservedOperation9() = 0;
  virtual HRESULT ReservedOperation10() = 0;
  virtual HRESULT ReservedOperation11() = 0;
  virtual HRESULT ReservedOperation12() = 0;
  virtual HRESULT ReservedOperation13() = 0;
  virtual HRESULT ReservedOperation14() = 0;
  virtual HRESULT ReservedOperation15() = 0;
  virtual HRESULT ReservedOperation16() = 0;
  virtual HRESULT ReservedOperation17() = 0;
  virtual HRESULT ReservedOperation18() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbcCalloutManipulatable);
