// The unique key of a product-data component, parsed from its text form
// "<type>/<identifier>" (both parts non-empty, no blank or control
// character).
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNAdpComponentUniqueKey {
 public:
  // E_INVALIDARG, and the key left empty, for a text not of that form.
  HRESULT BuildFromString(const ZYNUnicodeString& text);
  const ZYNUnicodeString& GetText() const { return _text; }
  bool IsValid() const { return !_text.IsNull(); }
  // S_OK when the key names one element only; E_FAIL otherwise (an empty
  // key included).
  HRESULT UnicityGuarantee() const { return IsValid() && _unique ? S_OK : E_FAIL; }
  ZYNUnicodeString AsString() const { return _text; }
  // Platform side: the key of an element, and whether it is unique.
  void Set(const ZYNUnicodeString& text, bool unique) {
    _text = text;
    _unique = unique;
  }

 private:
  ZYNUnicodeString _text;
  bool _unique = true;
};
