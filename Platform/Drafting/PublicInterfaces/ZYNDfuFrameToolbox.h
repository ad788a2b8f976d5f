// Units of the panels: the session's length unit and conversions to and from
// the MKS unit.
#pragma once

// A length unit, by code: 0 millimetre (the unit lengths are stored in),
// 1 centimetre, 2 metre, 3 inch, 4 foot.
using ZYNDfuUnit = int;
constexpr ZYNDfuUnit ZYNDfuMillimetre = 0;
constexpr ZYNDfuUnit ZYNDfuCentimetre = 1;
constexpr ZYNDfuUnit ZYNDfuMetre = 2;
constexpr ZYNDfuUnit ZYNDfuInch = 3;
constexpr ZYNDfuUnit ZYNDfuFoot = 4;

class ZYNDfuFrameToolbox {
 public:
  // Shows the control's MKS value in the length unit of `scale` and `flag`
  // with `precision` decimals of the toolkit's kind `precisionKind`.
  static void SetLengthUnitToDlgControl(class ZYNDlgControl* control, double scale, bool flag, int precision,
                                        int precisionKind);
  // Gives the spinner its range and step, given in millimetres; `scale` and
  // `flag` select the unit as above, the last argument is the platform's.
  static void SetLengthMinMaxStep(class ZYNDlgSpinner* spinner, double minimum, double maximum, double step,
                                  double scale, bool flag, int mode);
  // The length unit the user works in. `scale` and `flag` select the
  // unit's scaling; this stand-in has one unit for every scale.
  static ZYNDfuUnit GetLengthUnit(double scale, bool flag);
  // A value in `unit` in metres; an unknown unit leaves the value unchanged.
  static double ConvertUnitToMKS(ZYNDfuUnit unit, double value);
  // A value in metres in `unit`; an unknown unit leaves the value unchanged.
  static double ConvertMKSToUnit(ZYNDfuUnit unit, double value);
};
