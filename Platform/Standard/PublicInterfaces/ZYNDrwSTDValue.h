// A value read from an annotation standard's section entry.
#pragma once

#include <variant>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDrwSTDValue {
 public:
  explicit ZYNDrwSTDValue(int value);
  explicit ZYNDrwSTDValue(double value);
  explicit ZYNDrwSTDValue(const ZYNUnicodeString& value);
  ZYNDrwSTDValue(const ZYNDrwSTDValue& other);
  ZYNDrwSTDValue& operator=(const ZYNDrwSTDValue&) = default;
  ~ZYNDrwSTDValue();

  // S_OK and the value when it is an integer; E_FAIL, `value` untouched,
  // otherwise.
  HRESULT AsInteger(int& value) const;
  // S_OK and the value when it is a real; E_FAIL, `value` untouched,
  // otherwise.
  HRESULT AsDouble(double& value) const;

 private:
  std::variant<int, double, ZYNUnicodeString> _value;
};
