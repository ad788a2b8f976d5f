// The text properties of a drafting text.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDrwTextProperties;

class ZYNIDrwTextProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwTextProperties, ZYNBaseUnknown)
 public:
  // 1: the name of the font of the text, or of its selected characters.
  virtual HRESULT GetTextFont(ZYNUnicodeString& fontName) {
    (void)fontName;
    return E_NOTIMPL;
  }
  // Sets the point of the text that its position refers to, by the
  // platform's anchor-point code (1 to 9).
  virtual HRESULT SetAnchorPoint(int& anchorPoint) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwTextProperties);
