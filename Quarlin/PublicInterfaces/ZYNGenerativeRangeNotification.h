// Sent by the generative-configuration frame to its parent command when the
// problems of the typed sheet range change.
#pragma once

#include "ZYNCommand.h"

class ZYNGenerativeRangeNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNGenerativeRangeNotification)
 public:
  ZYNGenerativeRangeNotification() = default;
  ZYNGenerativeRangeNotification(const ZYNGenerativeRangeNotification& other)
      : ZYNNotification(), _flags(other._flags) {}
  ZYNGenerativeRangeNotification& operator=(const ZYNGenerativeRangeNotification& other) {
    _flags = other._flags;
    return *this;
  }

  // The problem flags of the range (0: none).
  int _flags = 0;

 protected:
  ~ZYNGenerativeRangeNotification() override = default;
};
