/*
 * Forwards a component state change with a context built for the object, and refuses a null object
 * with E_INVALIDARG.
 */
#include "SimComponentState.h"

#include "ZYNSysChangeComponentStateContext.h"

namespace sim {
HRESULT ChangeComponentState(ZYNBaseUnknown* object, ZYNBaseUnknown::ComponentState from,
                             ZYNBaseUnknown::ComponentState to) {
  if (!object) return E_INVALIDARG;
  ZYNSysChangeComponentStateContext context(object);
  return object->ChangeComponentState(from, to, &context);
}
}  // namespace sim
