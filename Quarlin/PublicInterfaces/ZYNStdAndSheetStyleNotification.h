// Sent by a standard and sheet-style frame to its father at each change of
// standard, sheet style or orientation. It carries nothing: the father reads
// the frame.
#pragma once

#include "ZYNCommand.h"

class ZYNStdAndSheetStyleNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNStdAndSheetStyleNotification)
 public:
  ZYNStdAndSheetStyleNotification() = default;
};
