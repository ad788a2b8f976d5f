// Whether a dimension measures a length, an angle or a radius.
#pragma once

#include "ZYNIDrwDimDimension.h"

// 1 when it does, 0 when not or for a null dimension.
int IsLengthOrAngleOrRadiusDim(ZYNIDrwDimDimension* dimension);
