// A knowledge relation (a formula that values a parameter).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNICkeRelation;

class ZYNICkeRelation : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICkeRelation, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNICkeRelation);
