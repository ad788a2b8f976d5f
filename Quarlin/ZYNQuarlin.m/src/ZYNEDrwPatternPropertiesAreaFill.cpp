/*
 * Exposes the pattern of an area fill for reading and replacement, along with the feature that
 * owns the fill.
 */
#include "ZYNEDrwPatternPropertiesAreaFill.h"

#include "ZYNIDrwAreaFill.h"
#include "ZYNISpecObject.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDrwPatternPropertiesAreaFill, ZYNIDrwPatternProperties, "DrwAreaFill")

HRESULT ZYNEDrwPatternPropertiesAreaFill::GetPattern(ZYNBaseUnknown_var& pattern) {
  ZYNIDrwAreaFill_var fill = ZYNQRL_QUERY(ZYNIDrwAreaFill, GetImpl());
  if (!fill) return E_UNEXPECTED;
  // Success means that the fill was asked; the pattern itself is not checked for null.
  pattern = fill->GetPattern();
  return S_OK;
}

HRESULT ZYNEDrwPatternPropertiesAreaFill::SetPattern(const ZYNBaseUnknown_var& pattern) {
  // The pattern is checked before the fill is fetched, so one that is not a feature is refused
  // without changing anything.
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, pattern.get());
  if (!feature) return E_UNEXPECTED;
  ZYNIDrwAreaFill_var fill = ZYNQRL_QUERY(ZYNIDrwAreaFill, GetImpl());
  if (!fill) return E_UNEXPECTED;
  HRESULT hr = fill->SetPattern(feature);
  return FAILED(hr) ? hr : S_OK;
}

HRESULT ZYNEDrwPatternPropertiesAreaFill::GetOwner(ZYNBaseUnknown_var& owner) {
  // The owner comes from the feature interface of the extended object, not from its pattern or
  // fill interface.
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, GetImpl());
  if (!feature) return E_UNEXPECTED;
  owner = feature->GetOwner();
  if (!owner) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}
