// View-name services of captures and views.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDbiCaptureToolbox {
 public:
  static HRESULT GetViewNameValues(ZYNBaseUnknown* object, ZYNUnicodeString& prefix, ZYNUnicodeString& ident,
                                   ZYNUnicodeString& suffix, ZYNUnicodeString& formula, ZYNUnicodeString& fullName);
  // "A" 1 ... "Z" 26, "AA" 27...; 0 for anything but capital letters.
  static int ConvertIdent(const ZYNString& ident);
  static ZYNUnicodeString ConvertToIdent(int number);
  static HRESULT SetViewName(ZYNBaseUnknown* object, const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                             const ZYNUnicodeString& suffix, const ZYNUnicodeString& formula);
};
