// The view text of a view.
#pragma once

#include "ZYNPathElement.h"

extern const IID IID_ZYNIDbsViewTextAccess;

class ZYNIDbsViewTextAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsViewTextAccess, ZYNBaseUnknown)
 public:
  // Creates the view text when the view has none and adding one is allowed.
  virtual HRESULT AddViewText(ZYNBaseUnknown_var& viewText, const ZYNPathElement* path) = 0;
  virtual HRESULT GetViewText(ZYNBaseUnknown_var& viewText) = 0;
  // S_OK when the view has a view text.
  virtual HRESULT HasViewText() = 0;
  // False for a 3D-annotation view.
  virtual bool IsDraftingView() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsViewTextAccess);
