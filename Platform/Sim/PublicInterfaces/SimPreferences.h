// Where the stand-in keeps preference repositories, and failures of saving
// them that a test cannot provoke on a real file system.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::settings {
// Repositories are read from and saved to "<folder>/<name>.zynprefs" (the
// folder made when first saved); an empty folder keeps them in memory (the
// default at reset).
void SetPreferenceFolder(const std::string& folder);
const std::string& GetPreferenceFolder();
// The file of that repository in the folder ("" in memory).
std::string PreferenceFile(const std::string& name);
// Forgets every repository held, as a restart does: the next request reads
// the file again.
void DropPreferences();
// Saving fails at that step ("create", "write", "flush", "rename"; "" none)
// until the next reset; what was there stays as it was.
void FailPreferenceSave(const std::string& step);
}  // namespace sim::settings
