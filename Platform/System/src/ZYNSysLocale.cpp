/*
 * Gives out the decimal character held in one shared state, which the sim::locale setters change
 * and the registered reset puts back to a readable full stop.
 */
#include "ZYNSysLocale.h"

#include "SimLocale.h"
#include "SimReset.h"

namespace {
struct LocaleState {
  wchar_t decimal = L'.';
  bool readable = true;
};
LocaleState& State() {
  static auto* state = new LocaleState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = LocaleState(); });
}  // namespace

HRESULT ZYNSysGetLocalDecimalChar(wchar_t& decimal) {
  // On failure the caller's variable keeps its old value.
  if (!State().readable) return E_FAIL;
  decimal = State().decimal;
  return S_OK;
}

namespace sim::locale {
void SetDecimalChar(wchar_t decimal) { State().decimal = decimal; }
void SetDecimalCharReadable(bool readable) { State().readable = readable; }
}  // namespace sim::locale
