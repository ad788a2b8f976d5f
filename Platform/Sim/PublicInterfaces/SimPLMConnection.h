// The environment the stand-in's product-data session is connected to.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::plm {
// After a reset the session is connected to "PRD".
void SetConnectedEnvironment(const std::string& environment);
}  // namespace sim::plm
