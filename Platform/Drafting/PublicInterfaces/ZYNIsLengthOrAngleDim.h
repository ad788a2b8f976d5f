// Whether a dimension measures a length or an angle.
#pragma once

#include "ZYNIDrwDimDimension.h"

// 1 for an angle dimension; 0 for a length dimension, any other kind and a
// null dimension.
int IsLengthOrAngleDim(ZYNIDrwDimDimension* dimension);
