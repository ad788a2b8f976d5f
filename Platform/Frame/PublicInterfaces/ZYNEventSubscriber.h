// Root of the platform objects that take part in its events (editors among
// them).
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNEventSubscriber : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNEventSubscriber)
 public:
  ZYNEventSubscriber() = default;

 protected:
  ~ZYNEventSubscriber() override = default;
};
