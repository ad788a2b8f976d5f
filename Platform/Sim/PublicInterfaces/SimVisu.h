// Configures the stand-in's visualisation: where images are found.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

namespace sim::visu {
// The folders ZYNGetImagePathName searches, in order (none at reset).
void SetImageFolders(std::vector<std::string> folders);
}  // namespace sim::visu
