// Drafting traces: the stand-in journals the lines of configured traces.
#include "ZYNDraftingTraces.h"

#include <set>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimTemplates.h"

namespace {
// The set is created on first use, so it exists even for calls made during static initialisation.
std::set<std::string>& Configured() {
  static std::set<std::string> names;
  return names;
}
const bool g_reset = sim::RegisterReset([] { Configured().clear(); }, 100);
}  // namespace

const ZYNDraftingTraces ZYNFrameAndTitleBlockTrace("ZYNFrameAndTitleBlockTrace");

// Names must match exactly, and the set is looked up afresh on each call, so configuring a trace
// takes effect at once.
bool ZYNDraftingTraces::IsConfigured() const { return Configured().count(_name) != 0; }

// Lines of a trace that is not configured are dropped.
void ZYNDraftingTraces::WriteLine(const ZYNUnicodeString& line) const {
  if (IsConfigured()) sim::Journal::Record("trace", {{"name", _name}, {"line", line.ToUTF8()}});
}

namespace sim::templates {
void ConfigureTrace(const std::string& name, bool configured) {
  if (configured)
    Configured().insert(name);
  else
    Configured().erase(name);
}
}  // namespace sim::templates
