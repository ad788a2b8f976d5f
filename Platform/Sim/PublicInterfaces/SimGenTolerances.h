// The generative scale of the stand-in's tolerance services.
#pragma once

#include "SimGuard.h"

namespace sim::drafting {
// The factor ZYNDftGenEScaleServices brings tolerance values to (1 after a
// reset).
void SetGenerativeScale(double factor);
}  // namespace sim::drafting
