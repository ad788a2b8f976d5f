// A ZYNString carried as a component object through object properties.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNBoxingOfZYNString : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNBoxingOfZYNString)
 public:
  static ZYNBaseUnknown_var Box(const ZYNString& value);
  // S_OK with `value` set when `box` is a boxed ZYNString; E_FAIL otherwise
  // (`value` untouched).
  static HRESULT Unbox(const ZYNBaseUnknown_var& box, ZYNString& value);

 private:
  explicit ZYNBoxingOfZYNString(const ZYNString& value) : _value(value) {}
  ZYNString _value;
};
