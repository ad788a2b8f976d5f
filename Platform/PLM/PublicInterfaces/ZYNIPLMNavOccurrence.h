// Answered by an occurrence of a product in a product structure.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPLMNavOccurrence;

class ZYNIPLMNavOccurrence : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPLMNavOccurrence, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPLMNavOccurrence);
