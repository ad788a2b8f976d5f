// Services over the feature objects of drafting views.
#pragma once

#include "ZYNIView.h"

class ZYNDfsPrivateSpecToolbox {
 public:
  ZYNDfsPrivateSpecToolbox() = delete;

  // The type the view was created with. E_FAIL, type untouched, for an
  // object that is not a view.
  static HRESULT GetCreationViewType(ZYNBaseUnknown* view, ZYNDrwViewType& type);
};
