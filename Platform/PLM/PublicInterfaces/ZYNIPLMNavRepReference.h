// A product-data representation reference.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPLMNavRepReference;

class ZYNIPLMNavRepReference : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavRepReference, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavRepReference);
