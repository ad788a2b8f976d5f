// Where two vectors lie around a reference vector.
#pragma once

#include "ZYNMathVector2D.h"

// angle1 and angle2: the counterclockwise angles in radians, in [0, 2 pi),
// from `reference` to `vector` and to `other` (0 for a zero vector).
// sector: 1 when, turning counterclockwise from the reference, `vector` is
// reached no later than `other` (angle1 <= angle2), else 2.
void ZYNMathVectorsToAngles(const ZYNMathVector2D& reference, const ZYNMathVector2D& vector,
                            const ZYNMathVector2D& other, double& angle1, double& angle2, short& sector);
