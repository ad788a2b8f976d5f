// A double carried as a component object through object properties.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNBoxingOfdouble : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNBoxingOfdouble)
 public:
  static ZYNBaseUnknown_var Box(double value);
  // S_OK with `value` set when `box` is a boxed double; E_FAIL otherwise
  // (`value` untouched).
  static HRESULT Unbox(const ZYNBaseUnknown_var& box, double& value);

 private:
  explicit ZYNBoxingOfdouble(double value) : _value(value) {}
  double _value;
};
