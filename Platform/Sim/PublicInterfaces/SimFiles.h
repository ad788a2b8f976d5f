// Configures the system runtime of the stand-in: official variables, and
// failures of the file system that a test cannot provoke on a real one.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::files {
// Defines (or redefines) an official variable until the next reset.
void SetOfficialVariable(const std::string& name, const std::string& value);
void UnsetOfficialVariable(const std::string& name);

// Paths below are compared in their canonical form.
// Opening that directory fails once `successes` more opens have succeeded.
void FailOpen(const std::string& path, int successes = 0);
// Reading that directory fails after `entries` entries of each open.
void FailReadAfter(const std::string& path, int entries);
// ZYNGetRealPath succeeds on that path without giving a path.
void RealPathGivesNothing(const std::string& path);
}  // namespace sim::files
