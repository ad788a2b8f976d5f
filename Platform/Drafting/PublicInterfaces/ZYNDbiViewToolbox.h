// View-name services of views.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDbiViewToolbox {
 public:
  // The five parts of the object's name; E_FAIL when it has none.
  static HRESULT GetViewNameValues(ZYNBaseUnknown* object, ZYNUnicodeString& prefix, ZYNUnicodeString& ident,
                                   ZYNUnicodeString& suffix, ZYNUnicodeString& formula, ZYNUnicodeString& fullName);
  // 1 "A" ... 26 "Z", 27 "AA"...; empty for numbers below 1.
  static ZYNUnicodeString ConvertToIdent(int number);
};
