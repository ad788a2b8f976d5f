// The plane element a capture's starter is associated with.
#pragma once

#include "ZYNBaseUnknown.h"

// Fetches the associated element through a handle the caller passes in, with the HRESULT reporting
// the outcome; three placeholders answering E_NOTIMPL keep this operation fourth.
extern const IID IID_ZYNIDifViewAssocPlane;

class ZYNIDifViewAssocPlane : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifViewAssocPlane, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT GetAssociatedPlane(ZYNBaseUnknown_var& element, int mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifViewAssocPlane);
