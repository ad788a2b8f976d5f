// What the outline-font tables tell of a font by its index.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNOutlineFont {
 public:
  // The family, weight, style, slant and the name texts are drawn with of the
  // font of that index; E_FAIL with empty outputs for an unknown index.
  static HRESULT sGetFontOtherGeneralInformation(int fontIndex, ZYNString& family, int& weight, ZYNString& style,
                                                 int& italic, ZYNString& drawingName);
};
