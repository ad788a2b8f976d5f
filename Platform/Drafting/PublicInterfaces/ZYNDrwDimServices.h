// Services over dimensions and the dimension systems they belong to.
#pragma once

#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNLists.h"

class ZYNDrwDimServices {
 public:
  // The dimension system that holds the dimension, or null when it is in
  // none (or there is no dimension).
  static ZYNIDrwDimSystem_var DimensionInASystem(const ZYNIDrwDimDimension_var& dimension);
  // The number of geometric elements the dimension is attached to (0 for
  // none or no dimension).
  static int GetParentsNbr(const ZYNIDrwDimDimension_var& dimension);
  // Replaces the lists' contents by the measuring modes and the
  // representation modes the dimension may use; E_INVALIDARG (both lists
  // empty) for no dimension.
  static HRESULT GetListOfPossibleMeasureModesAndRepModes(ZYNIDrwDimDimension* dimension, ZYNRawCollint& measureModes,
                                                          ZYNRawCollint& repModes);
};
