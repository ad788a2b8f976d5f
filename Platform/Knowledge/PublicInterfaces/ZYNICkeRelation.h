// A knowledge relation (a formula that values a parameter).
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNCke.h"

extern const IID IID_ZYNICkeRelation;

class ZYNICkeRelation : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICkeRelation, ZYNBaseUnknown)
 public:
  // Whether the relation is active (a deactivated one values nothing).
  virtual ZYNCke::Boolean IsActivated() = 0;
  virtual void SetActivated(ZYNCke::Boolean activated) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICkeRelation);
