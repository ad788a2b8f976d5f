// Rules of generated drafting views.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftGenToolbox {
 public:
  // S_OK when the view may be turned, S_FALSE when its generation fixes its
  // orientation; E_INVALIDARG for a null view.
  static HRESULT IsViewRotationAllowed(ZYNBaseUnknown* view);

  ZYNDftGenToolbox() = delete;
};
