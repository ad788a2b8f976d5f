// A 2D symbol: an annotation made of other annotations.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIAnn2DSymbol;

class ZYNIAnn2DSymbol : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnn2DSymbol, ZYNBaseUnknown)
 public:
  // Appends the objects the symbol refers to.
  virtual HRESULT GetReferences(ZYNListValZYNBaseUnknown_var& references) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnn2DSymbol);
