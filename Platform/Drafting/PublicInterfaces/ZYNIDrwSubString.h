// The text of a drafting text and the sub-strings it is made of.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDrwSubString;

class ZYNIDrwSubString : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwSubString, ZYNBaseUnknown)
 public:
  // The sub-string selected in the text: its first and last character and
  // its kind. Fails, the outputs untouched, for a text that is one plain
  // string.
  virtual HRESULT GetSubString(int& first, int& last, int& kind) = 0;
  // The whole text.
  virtual HRESULT GetText(ZYNUnicodeString& text) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwSubString);
