// An element a support plane may be associated with.
#pragma once

#include "ZYNBaseUnknown.h"

// Lets a caller holding one element ask whether another handle denotes the same one, through a
// single pure virtual that an implementing class has to supply. The answer is a plain bool, so a
// failed comparison cannot be told apart from a negative one.
extern const IID IID_ZYNIDibAssociatedElement;

class ZYNIDibAssociatedElement : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibAssociatedElement, ZYNBaseUnknown)
 public:
  // The 27 placeholders from here on hold positions in the virtual table, so that IsSameElement
  // stays the 28th operation declared here. Callers compiled against this layout reach it by
  // position: removing, reordering or inserting a virtual above it would send their calls to a
  // different function. An implementer may leave the placeholders alone, and a call to one then
  // returns the failure code E_NOTIMPL.
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation5() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation6() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation7() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation9() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation10() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation11() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation12() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation13() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation14() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation15() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation16() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation17() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation18() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation19() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation20() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation21() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation22() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation23() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation24() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation25() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation26() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation27() { return E_NOTIMPL; }
  // 28: whether this element stands for `other`.
  virtual bool IsSameElement(const ZYNBaseUnknown_var& other) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibAssociatedElement);
