// A text of a drafting template.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDftText;

class ZYNIDftText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftText, ZYNBaseUnknown)
 public:
  // A new object (the caller's reference) that stands for the characters
  // `first` to `last` of the text.
  virtual HRESULT GetRangeText(ZYNBaseUnknown*& range, int first, int last) {
    (void)first, (void)last;
    range = nullptr;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIDftText);
