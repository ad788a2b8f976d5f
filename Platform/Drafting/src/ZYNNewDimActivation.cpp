/*
 * Holds one process-wide flag, set through SetNewDimActivated, read as 1 or 0 and cleared by a
 * simulation reset.
 */
#include "ZYNNewDimActivation.h"

#include "SimDimensionFormats.h"
#include "SimReset.h"

namespace {
bool g_activated = false;
const bool g_reset = sim::RegisterReset([] { g_activated = false; });
}  // namespace

int ZYNNewDimActivation::IsNewDimActivated() { return g_activated ? 1 : 0; }

void sim::dims::SetNewDimActivated(bool on) { g_activated = on; }
