// A support plane: the plane that 3D annotations lie on.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathTransformation.h"

extern const IID IID_ZYNIDibSupportPlane;

class ZYNIDibSupportPlane : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibSupportPlane, ZYNBaseUnknown)
 public:
  virtual HRESULT SetPlane(const ZYNMathPlane& plane) = 0;
  virtual HRESULT GetPlane(ZYNMathPlane& plane) = 0;
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation5() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation6() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation7() { return E_NOTIMPL; }
  // Associates the plane with a reference element.
  virtual HRESULT SetAssociatedElement(const ZYNBaseUnknown_var& element) = 0;
  // The element it is associated with; null when none.
  virtual HRESULT GetAssociatedElement(ZYNBaseUnknown_var& element) = 0;
  virtual HRESULT SetTransformation(const ZYNMathTransformation& transformation) = 0;
  virtual HRESULT GetTransformation(ZYNMathTransformation& transformation) = 0;
  // 12 and 13: the platform's own; the 13th comes before every change of
  // the plane.
  virtual HRESULT Operation12() = 0;
  virtual HRESULT Operation13() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibSupportPlane);
