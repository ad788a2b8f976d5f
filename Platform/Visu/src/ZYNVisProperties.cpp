/*
 * Stores a show attribute that counts as absent until it is set; until then reading fails and
 * leaves the output untouched.
 */
#include "ZYNIVisProperties.h"

const IID IID_ZYNIVisProperties = {0x5A1E0B01, 0x3D00, 0x4F00, {0x9B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

HRESULT ZYNVisPropertiesValues::GetShowAttr(ZYNShowAttribut& show) const {
  if (!_hasShow) return E_FAIL;
  show = _show;
  return S_OK;
}

HRESULT ZYNVisPropertiesValues::SetShowAttr(ZYNShowAttribut show) {
  _show = show;
  _hasShow = true;
  return S_OK;
}
