// Component states as the platform's object modeler changes them.
#pragma once

#include "SimGuard.h"

#include "ZYNBaseUnknown.h"

namespace sim {
// Moves the object from one state to another, as the platform does: the
// object hears it, then the extensions attached to it. Answers the object's
// result.
HRESULT ChangeComponentState(ZYNBaseUnknown* object, ZYNBaseUnknown::ComponentState from,
                             ZYNBaseUnknown::ComponentState to);
}  // namespace sim
