// A widget with a label, a long help and a numeric value with its bounds,
// single step and precision, shown through its style sheet. The value is the
// one property the framework may change.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidCtl.h"

class ZYNQrlVIDEditHeader : public ZYNVidCtl {
  ZYN_DECLARE_CLASS(ZYNQrlVIDEditHeader)
 public:
  ZYNQrlVIDEditHeader() = default;

  // Stores everything as given (nothing is checked or clamped) and applies
  // the style sheet; announces nothing.
  void Build(double minimum, double maximum, double singleStep, int precision, double value,
             const ZYNUnicodeString& label, const ZYNUnicodeString& longHelp);

  double GetMinimumValue() const { return _minimum; }
  double GetMaximumValue() const { return _maximum; }
  double GetSingleStepValue() const { return _singleStep; }
  double GetValue() const { return _value; }
  int GetPrecision() const { return _precision; }
  ZYNUnicodeString GetLabel() const { return _label; }
  ZYNUnicodeString GetLongHelp() const { return _longHelp; }
  // Announces "Value" when the value changes.
  void SetValue(double value);

 private:
  int _precision = 3;
  ZYNUnicodeString _label;
  ZYNUnicodeString _longHelp;
  double _minimum = 0;
  double _maximum = 0;
  double _singleStep = 0;
  double _value = 0;
};
