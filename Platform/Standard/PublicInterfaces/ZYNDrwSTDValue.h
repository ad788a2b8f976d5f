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
  // S_OK and the first 8 (or 16) bytes of the text when it is one: a longer
  // text is cut and gets no terminator, a shorter one is terminated. E_FAIL,
  // the buffer untouched, otherwise.
  HRESULT AsCharX8(char* text) const;
  HRESULT AsCharX16(char* text) const;

 private:
  std::variant<int, double, ZYNUnicodeString> _value;
};
