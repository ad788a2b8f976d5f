/*
 * Gives out one process-wide contextual manager, or null while it is marked unavailable, and lets
 * the simulation set its background selection.
 */
#include "ZYNVisContextualManager.h"

#include "SimCtxBar.h"
#include "SimReset.h"

struct ZYNVisContextualManagerState {
  ZYNVisContextualManager manager;
  bool available = true;
  static void SetBackground(bool selected) { Get().manager._backgroundSelected = selected ? 1 : 0; }
  static ZYNVisContextualManagerState& Get() {
    static auto* state = new ZYNVisContextualManagerState();
    return *state;
  }
};

namespace {
// The reset assigns over the existing state, so a manager pointer obtained earlier stays valid but
// sees the initial values again.
const bool g_reset = sim::RegisterReset([] { ZYNVisContextualManagerState::Get() = ZYNVisContextualManagerState(); });
}  // namespace

ZYNVisContextualManager* ZYNVisContextualManager::GetContextualManager() {
  ZYNVisContextualManagerState& s = ZYNVisContextualManagerState::Get();
  return s.available ? &s.manager : nullptr;
}

namespace sim::visu {
void SetContextualManagerAvailable(bool available) { ZYNVisContextualManagerState::Get().available = available; }
void SetBackgroundSelected(bool selected) { ZYNVisContextualManagerState::SetBackground(selected); }
}  // namespace sim::visu
