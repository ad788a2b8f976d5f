// The automation interface of a drawing sheet.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_HalvardDrawingSheet;

class HalvardDrawingSheet : public ZYNBaseUnknown {
  ZYN_INTERFACE(HalvardDrawingSheet, ZYNBaseUnknown)
 public:
  virtual HRESULT put_Scale(double scale) = 0;
};
ZYN_DECLARE_HANDLE(HalvardDrawingSheet);
