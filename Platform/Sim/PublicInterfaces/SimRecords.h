// The record-and-replay facility of the stand-in.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

namespace sim::records {

// Whether declared capture levels become defined (true after a reset).
void SetCapturing(bool capturing);
// The levels declared so far, in order.
std::vector<std::string> DeclaredLevels();

}  // namespace sim::records
