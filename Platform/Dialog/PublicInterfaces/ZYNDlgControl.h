// Base of the dialog toolkit's controls: the unit in which a numeric control
// shows its MKS value, and its display precision.
#pragma once

#include "ZYNDialog.h"

class ZYNDlgControl : public ZYNDialog {
  ZYN_DECLARE_CLASS(ZYNDlgControl)
 public:
  // Units a control shows its value in, by the toolkit's numbers.
  enum ZYNDlgUnit : int {
    Radian = 11,
    Degree = 12,
    DegreeMinute = 13,  // the minutes field of a degree display
    DegreeSecond = 14,  // the seconds field of a degree display
    Grade = 15,
    Meter = 43,
    Micrometer = 44,
    Millimeter = 45,
    Centimeter = 46,
    Kilometer = 47,
    Inch = 48,
    Foot = 49,
    FeetInchF64 = 50,  // feet and inches, fractions of 1/64
    FeetInchF16 = 51,  // feet and inches, fractions of 1/16
    FeetInchDecimal = 52,
  };

  ZYNDlgControl(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  void SetUnit(ZYNDlgUnit unit) {
    _unit = unit;
    _unitSet = true;
  }
  // The second argument is the toolkit's kind of precision.
  void SetPrecision(int precision, int kind) {
    _precision = precision;
    _precisionKind = kind;
    _precisionSet = true;
  }

  // The unit the control shows its value in (a control never set has
  // none).
  bool HasUnit() const { return _unitSet; }
  ZYNDlgUnit GetUnit() const { return _unit; }
  // Stand-in side: the precision set (none until set).
  bool HasPrecision() const { return _precisionSet; }
  int GetPrecision() const { return _precision; }
  int GetPrecisionKind() const { return _precisionKind; }

 protected:
  ~ZYNDlgControl() override = default;

 private:
  ZYNDlgUnit _unit = Millimeter;
  bool _unitSet = false;
  int _precision = 0;
  int _precisionKind = 0;
  bool _precisionSet = false;
};
