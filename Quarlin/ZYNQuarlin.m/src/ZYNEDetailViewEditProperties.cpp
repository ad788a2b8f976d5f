/*
 * Presents a detail's name as the prefix of a view name, so that it can be edited like a view. The
 * name is read from the alias and written through the naming toolbox; angle and lock cannot be
 * edited.
 */
#include "ZYNEDetailViewEditProperties.h"

#include "ZYNIAlias.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlNamingToolbox.h"
#include "ZYNQrlRegistration.h"
#include "ZYNRawCollPV.h"

ZYNQRL_DATA_EXTENSION(ZYNEDetailViewEditProperties, ZYNIDrwViewEditProperties, "DrwDetail")

HRESULT ZYNEDetailViewEditProperties::GetAngle(double&) { return E_NOTIMPL; }
HRESULT ZYNEDetailViewEditProperties::SetAngle(const double&) { return E_NOTIMPL; }

HRESULT ZYNEDetailViewEditProperties::IsLocked(unsigned char& locked, unsigned char& flag) {
  // S_FALSE is a success code, so FAILED does not catch it. Both outputs are therefore given fixed
  // values.
  locked = 0;
  flag = 1;
  return S_FALSE;
}

HRESULT ZYNEDetailViewEditProperties::SetLock(unsigned char) { return E_NOTIMPL; }

HRESULT ZYNEDetailViewEditProperties::GetViewName(ZYNUnicodeString& prefix, ZYNUnicodeString&, ZYNUnicodeString&,
                                                  unsigned char& flag) {
  flag = 0;
  ZYNIAlias_var alias = ZYNQRL_QUERY(ZYNIAlias, GetImpl());
  if (!alias) return E_UNEXPECTED;
  // Only the prefix is filled; the other two strings stay as the caller passed them.
  prefix = alias->GetAlias();
  return S_OK;
}

HRESULT ZYNEDetailViewEditProperties::SetViewName(const ZYNUnicodeString& prefix, const ZYNUnicodeString&,
                                                  const ZYNUnicodeString&) {
  ZYNBaseUnknown* detail = GetImpl();
  ZYNIAlias_var alias = ZYNQRL_QUERY(ZYNIAlias, detail);
  if (!alias) return E_UNEXPECTED;
  // An unchanged name ends here with S_FALSE and no renaming takes place.
  if (alias->GetAlias() == prefix) return S_FALSE;
  ZYNRawCollPV objects;
  objects.Append(detail);
  // The renaming may strip the name it is given.
  ZYNUnicodeString name(prefix);
  if (FAILED(ZYNQrlNamingToolbox::FeatRename(objects, name))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}
