/*
 * Finds a name for an object from three sources in falling order: the full name of the view
 * toolbox, the alias, then the display name. When all fail, `name` keeps its earlier value.
 */
#include "ZYNSearchNameCriteria.h"

#include "ZYNDbiViewToolbox.h"
#include "ZYNIAlias.h"
#include "ZYNISpecObject.h"

HRESULT ZYNSearchNameCriteria::GetObjectName(ZYNBaseUnknown* object, ZYNUnicodeString& name) {
  if (!object) return E_FAIL;
  ZYNUnicodeString prefix, ident, suffix, formula, full;
  if (SUCCEEDED(ZYNDbiViewToolbox::GetViewNameValues(object, prefix, ident, suffix, formula, full))) {
    name = full;
    return S_OK;
  }
  if (ZYNIAlias_var alias = ZYNIAlias_var(object)) {
    name = alias->GetAlias();
    return S_OK;
  }
  if (ZYNISpecObject_var feature = ZYNISpecObject_var(object)) {
    name = feature->GetDisplayName();
    return S_OK;
  }
  return E_FAIL;
}
