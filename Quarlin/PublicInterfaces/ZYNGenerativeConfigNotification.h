// Sent by the generative-configuration frame to its parent command at every
// choice of a line.
#pragma once

#include "ZYNCommand.h"

class ZYNGenerativeConfigNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNGenerativeConfigNotification)
 public:
  ZYNGenerativeConfigNotification() = default;

 protected:
  ~ZYNGenerativeConfigNotification() override = default;
};
