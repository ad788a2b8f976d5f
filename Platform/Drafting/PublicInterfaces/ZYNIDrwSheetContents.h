// The root of what a sheet holds besides its views.
#pragma once

#include "ZYNIDrwMemberContainer.h"

extern const IID IID_ZYNIDrwSheetContents;

class ZYNIDrwSheetContents : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwSheetContents, ZYNBaseUnknown)
 public:
  virtual HRESULT ReservedOperation1() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  // 4th operation: the container of the sheet's members, or null.
  virtual ZYNIDrwMemberContainer_var GetMemberContainer() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwSheetContents);
