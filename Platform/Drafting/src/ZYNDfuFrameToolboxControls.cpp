// The length unit given to dialog controls.
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgControl.h"
#include "ZYNDlgSpinner.h"

namespace {
struct UnitOfControl {
  ZYNDfuUnit unit;
  ZYNDlgControl::ZYNDlgUnit control;
};
// A length unit without an entry here, such as the kilometre, is shown in millimetres by the
// fallback in ControlUnit.
constexpr UnitOfControl kUnits[] = {
    {ZYNDfuMillimetre, ZYNDlgControl::Millimeter},
    {ZYNDfuCentimetre, ZYNDlgControl::Centimeter},
    {ZYNDfuMetre, ZYNDlgControl::Meter},
    {ZYNDfuInch, ZYNDlgControl::Inch},
    {ZYNDfuFoot, ZYNDlgControl::Foot},
};
ZYNDlgControl::ZYNDlgUnit ControlUnit(ZYNDfuUnit unit) {
  for (const UnitOfControl& u : kUnits)
    if (u.unit == unit) return u.control;
  return ZYNDlgControl::Millimeter;
}
}  // namespace

void ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(ZYNDlgControl* control, double scale, bool flag, int precision,
                                                   int precisionKind) {
  if (!control) return;
  // The control gets the shared length unit as it is at this moment; a later change of that unit
  // does not reach it from here.
  control->SetUnit(ControlUnit(GetLengthUnit(scale, flag)));
  control->SetPrecision(precision, precisionKind);
}

void ZYNDfuFrameToolbox::SetAngleUnitToDlgControl(ZYNDlgControl* control, int precision, int precisionKind) {
  if (!control) return;
  // Angles have no shared unit setting: the control shows degrees.
  control->SetUnit(ZYNDlgControl::Degree);
  control->SetPrecision(precision, precisionKind);
}

void ZYNDfuFrameToolbox::SetAngleMinMaxStep(ZYNDlgSpinner* spinner, double minimum, double maximum, double step,
                                            int) {
  if (!spinner) return;
  // The limits come in degrees and go to the spinner in radians: -180, 180 and a step of 5 become
  // about -3.1416, 3.1416 and 0.0873.
  spinner->SetMinMaxStep(ConvertUnitToMKS(ZYNDfuDegree, minimum), ConvertUnitToMKS(ZYNDfuDegree, maximum),
                         ConvertUnitToMKS(ZYNDfuDegree, step));
}

void ZYNDfuFrameToolbox::SetLengthMinMaxStep(ZYNDlgSpinner* spinner, double minimum, double maximum, double step,
                                             double, bool, int) {
  if (!spinner) return;
  // The limits are read as millimetres whatever the current length unit is, and passed on in
  // metres: 10 becomes 0.01. The arguments after the step are not used.
  spinner->SetMinMaxStep(ConvertUnitToMKS(ZYNDfuMillimetre, minimum), ConvertUnitToMKS(ZYNDfuMillimetre, maximum),
                         ConvertUnitToMKS(ZYNDfuMillimetre, step));
}
