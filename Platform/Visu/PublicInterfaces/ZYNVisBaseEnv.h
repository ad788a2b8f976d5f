// The visualisation's session options.
#pragma once

class ZYNVisBaseEnv {
 public:
  // Whether the appearance view modes replace the classic ones.
  static bool IsAppearanceViewModeActivated();

  ZYNVisBaseEnv() = delete;
};
