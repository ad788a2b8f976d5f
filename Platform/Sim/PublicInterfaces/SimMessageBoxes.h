// The message boxes of the styled widgets that the stand-in saw.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

namespace sim::widgets {
struct MessageBoxRecord {
  std::string name;
  std::string title;
  std::string text;
  int icon = 0;
  int buttons = 0;
  bool modal = false;
  bool visible = false;
  bool autoClose = false;
};
// The boxes made since the reset, in order: as they are now, or as they were
// when they were destroyed.
std::vector<MessageBoxRecord> MessageBoxes();
}  // namespace sim::widgets
