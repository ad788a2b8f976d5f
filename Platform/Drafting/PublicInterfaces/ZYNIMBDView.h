// A model-based view: a product-data reference whose support-plane manager
// holds its planes.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIMBDView;

class ZYNIMBDView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIMBDView, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIMBDView);
