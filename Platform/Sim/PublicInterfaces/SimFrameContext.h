// Configures the frame context of the stand-in. The context answers the
// application frame's current workshop and the current editor's UI-active
// path; set those with sim::frame::Frame() and the editor.
#pragma once

#include "SimGuard.h"

namespace sim::frame {
// Whether ZYNFrmContext::GetContext answers a context (it does by default and
// after each reset).
void SetContextAvailable(bool available);
}  // namespace sim::frame
