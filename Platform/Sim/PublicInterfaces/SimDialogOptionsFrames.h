// Makes the toolkit fail to build parts of a dialog.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::dialog {
// Tools-options frames of that name are made without their options frame
// (GetOptionsFrame gives null) until reset.
void SetOptionsFrameMissing(const std::string& name);
}  // namespace sim::dialog
