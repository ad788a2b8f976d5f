// The canonical axis system: origin (0, 0, 0), directions I, J and K.
#pragma once

#include "ZYNMathAxis.h"

extern const ZYNMathAxis ZYNMathOIJK;
