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

 private:
  ZYNUnicodeString _text;
};
