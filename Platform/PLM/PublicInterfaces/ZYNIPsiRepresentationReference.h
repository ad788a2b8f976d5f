// A representation reference as the product structure sees it.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPsiRepresentationReference;

class ZYNIPsiRepresentationReference : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPsiRepresentationReference, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPsiRepresentationReference);
