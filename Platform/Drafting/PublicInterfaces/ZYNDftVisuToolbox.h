// Visualisation services of drafting objects.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftVisuToolbox {
 public:
  // The background colour of a sheet (red, green, blue from 0 to 1) and its
  // gradient mode (0: plain). E_FAIL, outputs untouched, for an object that
  // has no background.
  static HRESULT GetSheetBackgroundColor(ZYNBaseUnknown* sheet, float color[3], int& mode);

  ZYNDftVisuToolbox() = delete;
};
