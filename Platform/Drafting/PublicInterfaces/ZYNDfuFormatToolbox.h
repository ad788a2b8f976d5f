// Texts of sheet formats for the panels.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDfuFormatToolbox {
 public:
  // The paper size of a format given by its height and width in
  // millimetres, as "<width> x <height> mm"; E_FAIL, and an empty text, for
  // a size that is not finite or not above 0.
  static HRESULT GetPaperSizeOfFormat(double height, double width, ZYNUnicodeString& text);

  ZYNDfuFormatToolbox() = delete;
};
