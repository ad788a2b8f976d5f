/*
 * Reads a view's lock status from its facet; a view without one gets status 0.
 */
#include "ZYNDbiUpdateToolbox.h"

#include "SimDraftingAvailability.h"

HRESULT ZYNDbiUpdateToolbox::GetLockStatus(ZYNBaseUnknown* view, int& status) {
  if (!view) return E_INVALIDARG;
  auto* owner = dynamic_cast<sim::Object*>(view->GetImpl());
  const auto* lock = owner ? owner->Get<sim::drafting::UpdateLockFacet>() : nullptr;
  if (!lock) {
    status = 0;
    return S_OK;
  }
  // A failing answer leaves status untouched.
  if (FAILED(lock->answer)) return lock->answer;
  status = lock->status;
  return lock->answer;
}
