// A ZYNVidColor carried as a component object through object properties.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNVidColor.h"

class ZYNBoxingOfZYNVidColor : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNBoxingOfZYNVidColor)
 public:
  static ZYNBaseUnknown_var Box(const ZYNVidColor& value);
  // S_OK with `value` set when `box` is a boxed ZYNVidColor; E_FAIL otherwise
  // (`value` untouched).
  static HRESULT Unbox(const ZYNBaseUnknown_var& box, ZYNVidColor& value);

 private:
  explicit ZYNBoxingOfZYNVidColor(const ZYNVidColor& value) : _value(value) {}
  ZYNVidColor _value;
};
