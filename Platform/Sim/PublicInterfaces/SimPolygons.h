// Observes and steers the stand-in's polygon operators.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "ZYNMathPlane.h"

namespace sim::math {
// Polygons alive now; tests compare it before and after.
long LivePolygons();
// Every run of boolean `operation` (3 union, 4 intersection) answers
// `answer` until the next reset; with `partial` it leaves a partial result
// (a copy of its first operand) for GetResult.
void FailBooleanOperation(int operation, HRESULT answer, bool partial = false);
// How many times boolean `operation` ran since the last reset.
int BooleanRuns(int operation);
// Vertices at these positions cannot be read (GetVertexPosition fails).
void SetUnreadablePositions(std::vector<ZYNMathPoint2D> positions);
}  // namespace sim::math
