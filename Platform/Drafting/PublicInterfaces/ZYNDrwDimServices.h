// Services over dimensions and the dimension systems they belong to.
#pragma once

#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNLists.h"

// The platform's numbers of the kinds of radius dimensions.
using ZYNAnn2DType = int;

class ZYNDrwDimServices {
 public:
  // The dimension system that holds the dimension, or null when it is in
  // none (or there is no dimension).
  static ZYNIDrwDimSystem_var DimensionInASystem(const ZYNIDrwDimDimension_var& dimension);
  // The number of geometric elements the dimension is attached to (0 for
  // none or no dimension).
  static int GetParentsNbr(const ZYNIDrwDimDimension_var& dimension);

  // The menu's questions; S_OK means yes. E_INVALIDARG for no dimension.
  static HRESULT IsSwapRadDiamPossible(ZYNIDrwDimDimension* dimension);
  static HRESULT GetRadiusDimType(ZYNIDrwDimDimension* dimension, ZYNAnn2DType& type);
  // Replaces both lists by the modes the dimension may take; E_INVALIDARG
  // (both lists empty) for no dimension, a failure leaves them untouched.
  static HRESULT GetListOfPossibleMeasureModesAndRepModes(ZYNIDrwDimDimension* dimension, ZYNRawCollint& measuringModes,
                                                          ZYNRawCollint& representationModes);
  static HRESULT IsInvertPartialDimPossible(ZYNIDrwDimDimension* dimension);
};
