// Units of the panels: the session's length unit and conversions between a
// drafting unit and the MKS base (metres for lengths, radians for angles).
#pragma once

#include "ZYNString.h"

// A drafting unit, by the code that lengths and angles travel with.
using ZYNDfuUnit = int;
constexpr ZYNDfuUnit ZYNDfuMillimetre = 0;  // the unit lengths are stored in
constexpr ZYNDfuUnit ZYNDfuInch = 1;
constexpr ZYNDfuUnit ZYNDfuMetre = 2;
constexpr ZYNDfuUnit ZYNDfuCentimetre = 3;
constexpr ZYNDfuUnit ZYNDfuKilometre = 4;
constexpr ZYNDfuUnit ZYNDfuFoot = 5;
// Feet and inches, shown with fractions of 1/64, of 1/16 or decimally; the
// number they hold is a length in inches.
constexpr ZYNDfuUnit ZYNDfuFeetInchF64 = 6;
constexpr ZYNDfuUnit ZYNDfuFeetInchF16 = 7;
constexpr ZYNDfuUnit ZYNDfuFeetInchDecimal = 8;
constexpr ZYNDfuUnit ZYNDfuMicrometre = 9;
constexpr ZYNDfuUnit ZYNDfuDegree = 10;  // the unit angles are stored in
constexpr ZYNDfuUnit ZYNDfuRadian = 11;
constexpr ZYNDfuUnit ZYNDfuGrade = 12;
// The second and third field of a degree display: minutes and seconds.
constexpr ZYNDfuUnit ZYNDfuMinute = 101;
constexpr ZYNDfuUnit ZYNDfuSecond = 102;
constexpr ZYNDfuUnit ZYNDfuNoUnit = 255;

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
  // Shows the control's MKS value in degrees with `precision` decimals of
  // the toolkit's kind `precisionKind`.
  static void SetAngleUnitToDlgControl(class ZYNDlgControl* control, int precision, int precisionKind);
  // Gives the spinner its range and step, given in degrees; the last
  // argument is the platform's.
  static void SetAngleMinMaxStep(class ZYNDlgSpinner* spinner, double minimum, double maximum, double step, int mode);
  // The length unit the user works in. `scale` and `flag` select the
  // unit's scaling; this stand-in has one unit for every scale.
  static ZYNDfuUnit GetLengthUnit(double scale, bool flag);
  // A value of `unit` in the MKS base (metres or radians); an unknown unit
  // leaves the value unchanged.
  static double ConvertUnitToMKS(ZYNDfuUnit unit, double value);
  // A value of the MKS base in `unit`; an unknown unit leaves the value
  // unchanged.
  static double ConvertMKSToUnit(ZYNDfuUnit unit, double value);
  // A title frame of a panel, named `name`, under `parent`: a label whose
  // title is the parent's resource text of `name`, followed by a horizontal
  // separator when `withSeparator` is non-zero. The parent keeps it.
  static class ZYNDlgFrame* CreateTitleFrame(class ZYNDialog* parent, const ZYNString& name, int withSeparator);
};
