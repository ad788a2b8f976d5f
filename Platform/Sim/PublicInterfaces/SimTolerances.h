// Sets the stand-in's model tolerances (back to their defaults on reset).
#pragma once

#include "SimGuard.h"

namespace sim::drafting {
// The defaults: 0.001 for the length tolerance (3), 1e-6 for the other kinds
// 0 to 7.
void SetTolerance(int type, double value);
// The scale of every model, as GetScaleFromObject gives it (1 by default).
// Types 0 and 1 of tolerances made for a scale are multiplied by that scale.
void SetModelScale(double scale);
}  // namespace sim::drafting
