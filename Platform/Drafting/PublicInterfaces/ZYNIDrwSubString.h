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
  // Mode 0: whether a range of the text is selected (both positions 0: none);
  // mode 1: the first and last positions of the selected range.
  virtual HRESULT GetSubStringRange(int& first, int& last, const int& mode) {
    (void)mode;
    first = last = 0;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIDrwSubString);
