// Sent by a warning box to its father command when the user answers OK. It
// carries nothing: its class is the answer.
#pragma once

#include "ZYNCommand.h"

class ZYNQrlOKNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNQrlOKNotification)
 public:
  ZYNQrlOKNotification() = default;
};
