// The link of assembly data to an object of a product structure.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIPrdLinkableObjectMediator;

class ZYNIPrdLinkableObjectMediator : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPrdLinkableObjectMediator, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIPrdLinkableObjectMediator);
