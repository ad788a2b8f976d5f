// An instance of a model-based view in a capture or an annotation set.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIMBDViewInstance;

class ZYNIMBDViewInstance : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIMBDViewInstance, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIMBDViewInstance);
