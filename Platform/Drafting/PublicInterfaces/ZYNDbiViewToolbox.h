// View-name services of views.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNDbiViewToolbox {
 public:
  // The five parts of the object's name; E_FAIL when it has none.
  static HRESULT GetViewNameValues(ZYNBaseUnknown* object, ZYNUnicodeString& prefix, ZYNUnicodeString& ident,
                                   ZYNUnicodeString& suffix, ZYNUnicodeString& formula, ZYNUnicodeString& fullName);
  // 1 "A" ... 26 "Z", 27 "AA"...; empty for numbers below 1.
  static ZYNUnicodeString ConvertToIdent(int number);

  // The message key of a view type's name in the view catalog ("FrontView"
  // ... "IsometricView"; "View" for other types).
  static ZYNString GetKeyForNls(int viewType);
  // The key of a view type's name in a drafting standard ("Front" ...
  // "Isometric"; "" for other types).
  static ZYNString GetKeyForStandard(int viewType);
  // The standard's view name of that key (its text parameter
  // "View.Name.<key>"): S_OK with the text, S_FALSE and an empty text when
  // the standard has no such entry, E_FAIL for an object that is no
  // standard.
  static HRESULT GetViewNameValueFromStandard(ZYNBaseUnknown* standard, const ZYNString& key, ZYNUnicodeString& text);
};
