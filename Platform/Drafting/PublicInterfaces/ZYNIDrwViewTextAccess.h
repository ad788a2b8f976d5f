// The one view text a view may carry.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwViewTextAccess;

class ZYNIDrwViewTextAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwViewTextAccess, ZYNBaseUnknown)
 public:
  // The view's view text into `viewText`; S_FALSE and a null handle when the
  // view has none.
  virtual HRESULT GetViewText(ZYNBaseUnknown_var& viewText) = 0;
  // Creates the view text; S_FALSE when the view has one already.
  virtual HRESULT CreateViewText() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwViewTextAccess);
