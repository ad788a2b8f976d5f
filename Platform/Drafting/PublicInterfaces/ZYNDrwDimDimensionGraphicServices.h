// How a dimension's extension lines are drawn on screen.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDrwDimDimensionGraphicServices {
 public:
  // The gap between the dimensioned geometry and the drawn start of the
  // first and second extension line. E_FAIL, the outputs untouched, for a
  // null dimension or one whose graphics give none.
  static HRESULT GetExtLineVisualBlankings(ZYNBaseUnknown* dimension, double& first, double& second);
  // How far each extension line runs on beyond the dimension line; as above.
  static HRESULT GetExtLineVisualOverruns(ZYNBaseUnknown* dimension, double& first, double& second);
};
