/*
 * Defines the private-text identifier and answers a text group's font name and symbol name by
 * property.
 */
#include "ZYNDrwTextGroup.h"
#include "ZYNIDrwPrivateText.h"

const IID IID_ZYNIDrwPrivateText = {0x5A7E0110, 0x7110, 0x4E00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x10}};

HRESULT ZYNDrwTextGroup::GetParam(const ZYNDrwTextProperty& property, ZYNUnicodeString& value) const {
  if (property == ZYNDrwTextPropertyFontName) {
    value = _fontName;
    return S_OK;
  }
  // Without a symbol this falls through to E_FAIL and value stays untouched.
  if (property == ZYNDrwTextPropertySymbolName && _symbol) {
    value = _symbolName;
    return S_OK;
  }
  return E_FAIL;
}
