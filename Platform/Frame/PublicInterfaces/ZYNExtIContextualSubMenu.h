// The platform's base of contextual sub-menu implementations attached to
// object types. The derived class declares GetContextualSubMenu itself and is
// reached through a forwarder of ZYNIContextualSubMenu; the chain it hands
// out stays its own.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNExtIContextualSubMenu : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNExtIContextualSubMenu)
 public:
  ZYNExtIContextualSubMenu();

 protected:
  ~ZYNExtIContextualSubMenu() override;
};
