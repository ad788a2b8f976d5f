/*
 * Tells whether a ditto can be exposed and whether an element can be modified, from the services
 * facet on the implementing object. Without that facet the answers are S_FALSE and modifiable 1.
 */
#include "ZYNDfsDittoServices.h"

#include "SimDittos.h"
#include "SimObject.h"
#include "ZYNI2DDitto.h"

namespace {
const sim::drafting::DittoServicesFacet* ServicesOf(ZYNBaseUnknown* object) {
  // GetImpl leads from an interface to the object that carries the facets.
  auto* owner = object ? dynamic_cast<sim::Object*>(object->GetImpl()) : nullptr;
  return owner ? owner->Get<sim::drafting::DittoServicesFacet>() : nullptr;
}
}  // namespace

HRESULT ZYNDfsDittoServices::IsDittoExposable(ZYNI2DDitto* ditto) {
  if (!ditto) return E_INVALIDARG;
  const auto* services = ServicesOf(ditto);
  return services ? services->exposable : S_FALSE;
}

HRESULT ZYNDfsDittoServices::IsModifiable(const ZYNBaseUnknown_var& element, unsigned char& modifiable) {
  if (!element) return E_INVALIDARG;
  const auto* services = ServicesOf(element.get());
  if (!services) {
    modifiable = 1;
    return S_OK;
  }
  // A failing answer leaves modifiable as it was.
  if (FAILED(services->modifiableAnswer)) return services->modifiableAnswer;
  modifiable = services->modifiable;
  return services->modifiableAnswer;
}
