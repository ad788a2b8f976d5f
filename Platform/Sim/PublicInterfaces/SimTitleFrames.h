// Title frames of the panels in the stand-in.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::frames {
// ZYNDfuFrameToolbox::CreateTitleFrame gives null for that name until the
// next reset.
void SetTitleFrameFails(const std::string& name);
}  // namespace sim::frames
