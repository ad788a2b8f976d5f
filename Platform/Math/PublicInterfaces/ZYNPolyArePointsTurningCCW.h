// Which way a cycle of points turns.
#pragma once

#include "ZYNMathPlane.h"
#include "ZYNPolyExactArithmetic.h"

// 1 when the cycle encloses its area counter-clockwise, -1 clockwise, 0 when
// it encloses none (fewer than three points, all on one line, a coordinate
// that is not finite, or no arithmetic).
int ZYNPolyArePointsTurningCCW(ZYNPolyExactArithmetic* arithmetic, const ZYNMathPoint2D* points, int count);
