// Answered by an occurrence of a representation (a part's shape) in a
// product structure.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPLMNavRepOccurrence;

class ZYNIPLMNavRepOccurrence : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavRepOccurrence, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavRepOccurrence);
