// What kind of dimension a dimension is, by its dimension type (0 to 26):
// 1 when it is, 0 when not or for a null handle.
#pragma once

#include "ZYNIDrwDimDimension.h"

// Types 0, 1, 2, 3, 22 and 26; a null handle is also reported.
unsigned char IsDistanceLengthDim(ZYNIDrwDimDimension_var dimension);
// Types 4 and 21.
unsigned char IsAngleDim(ZYNIDrwDimDimension_var dimension);
// Type 14.
unsigned char IsChamferDim(ZYNIDrwDimDimension_var dimension);
// Types 5, 9 and 23.
unsigned char IsCtrDim(ZYNIDrwDimDimension_var dimension);
// Types 5 to 8, 23 and 24.
unsigned char IsRadiusDim(ZYNIDrwDimDimension_var dimension);
// Types 9 to 13 and 25.
unsigned char IsDiameterDim(ZYNIDrwDimDimension_var dimension);
// Types 5 and 23, and 9 when its dimension line has exactly one symbol.
unsigned char IsCtrOneSymbolDim(ZYNIDrwDimDimension_var dimension);
// Types 0, 4, 10, 11, 12, 25 and 26, and 7 with exactly two parents; never
// in a dimension system of type 1 or 3.
unsigned char CanBeHalfDim(ZYNIDrwDimDimension_var dimension);
