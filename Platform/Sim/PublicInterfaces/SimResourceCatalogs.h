// The resource catalogs of the stand-in.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::resources {
// Defines the value of a key (an empty value makes the key missing).
void DefineValue(const std::string& catalog, const std::string& key, const std::string& value);
}  // namespace sim::resources
