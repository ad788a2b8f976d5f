// The section nature of a capture.
#pragma once

#include "ZYNLists.h"
#include "ZYNMathPlane.h"

// Delivers a section's plane and its records together in one call, the only operation here that an
// implementer must write. The HRESULT should be tested before either output is used.
extern const IID IID_ZYNIDifCaptureSection;

class ZYNIDifCaptureSection : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifCaptureSection, ZYNBaseUnknown)
 public:
  // These 19 placeholders keep GetSectionPlaneAndRecords at position 20 of the operations declared
  // here. Deleting one would move it to 19, and a caller built with the old layout would then call
  // past it. Overriding a placeholder leaves the order unchanged, whereas adding a new virtual
  // before the last one shifts it.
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
  // 20: a new plane that the caller deletes, and the section's records.
  virtual HRESULT GetSectionPlaneAndRecords(ZYNMathPlane*& plane, ZYNListValZYNBaseUnknown_var& records) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifCaptureSection);
