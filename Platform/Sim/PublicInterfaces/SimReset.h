// Bringing the stand-in back to a clean state between tests.
#pragma once

#include "SimGuard.h"

#include <functional>

namespace sim {
// Registers what an area of the stand-in does on Reset. Actions run by
// increasing `order`, then in the order of registration: pending destructions
// use 10, documents and editors 50, settings and the rest 100.
void OnReset(std::function<void()> action, int order = 100);
// Runs pending delayed destructions and transaction ends, then every
// registered reset action, then clears the journal.
void Reset();
// True once for each registration site: use as
//   static const bool registered = sim::RegisterReset([] { ... });
bool RegisterReset(std::function<void()> action, int order = 100);
}  // namespace sim
