/*
 * Keeps the record levels in one shared state: a list of every declaration, duplicates included,
 * and a set of those made while capturing was on. A reset restores the initial state.
 */
#include "ZYNDbiRecordToolbox.h"

#include <algorithm>
#include <set>

#include "SimRecords.h"
#include "SimReset.h"

namespace {
struct Records {
  bool capturing = true;
  std::vector<std::string> declared;
  std::set<std::string> defined;
};
Records& State() {
  // Created on first use and not destroyed, so static initialisers can reach it in whatever order
  // they run.
  static auto* state = new Records();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = Records(); });
}  // namespace

void ZYNDbiRecordToolbox::DefineRecordCaptureLevel(const char* level) {
  if (!level) return;
  State().declared.emplace_back(level);
  if (State().capturing) State().defined.insert(level);
}

bool ZYNDbiRecordToolbox::IsLevelDefined(const char* level) { return level && State().defined.count(level) != 0; }

namespace sim::records {
void SetCapturing(bool capturing) { State().capturing = capturing; }
std::vector<std::string> DeclaredLevels() { return State().declared; }
}  // namespace sim::records
