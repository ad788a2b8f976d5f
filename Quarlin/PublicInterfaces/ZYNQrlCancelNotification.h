// Sent by a warning box to its father command when the user answers anything
// but OK. It carries nothing: its class is the answer.
#pragma once

#include "ZYNCommand.h"

class ZYNQrlCancelNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNQrlCancelNotification)
 public:
  ZYNQrlCancelNotification() = default;
};
