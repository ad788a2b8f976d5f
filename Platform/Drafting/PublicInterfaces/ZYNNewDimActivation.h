// Whether the platform's new dimension behaviour is on.
#pragma once

class ZYNNewDimActivation {
 public:
  // Non-zero when it is on.
  static int IsNewDimActivated();
};
