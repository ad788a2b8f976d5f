/*
 * Tells whether a view may be rotated: its ViewRotationFacet answers, and a view without one may.
 */
#include "ZYNDftGenToolbox.h"

#include "SimViewProperties.h"

HRESULT ZYNDftGenToolbox::IsViewRotationAllowed(ZYNBaseUnknown* view) {
  if (!view) return E_INVALIDARG;
  sim::Object* object = dynamic_cast<sim::Object*>(view->GetImpl());
  const auto* rule = object ? object->Get<sim::drafting::ViewRotationFacet>() : nullptr;
  return rule ? rule->answer : S_OK;
}
