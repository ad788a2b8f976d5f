// A product-data reference (the definition that instances point to).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPLMNavReference;

class ZYNIPLMNavReference : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavReference, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavReference);
