// A drafting view as the generative drafting sees it.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftView;

class ZYNIDftView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftView, ZYNBaseUnknown)
 public:
  // The generative view (answering ZYNIDftGenView), or null for a view that
  // is not generated.
  virtual ZYNBaseUnknown_var GetGenerativeView() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftView);
