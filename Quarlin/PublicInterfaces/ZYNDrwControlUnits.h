// The unit and precision of a numeric dialog control: by a drafting unit
// code, or by the knowledge settings' length or angle unit. Each does
// nothing for a null control.
#pragma once

#include "ZYNDlgControl.h"

// The dialog unit of the drafting unit code (none for a code outside 0 to
// 12, 101 and 102), then SetPrecision(precision, 0).
void SetControlUnitToDimUnit(ZYNDlgControl* control, int code, int precision);
// The knowledge settings' current length (angle) unit when the control has
// a unit for it (else the control's unit stays), then
// SetPrecision(precision, 1).
void SetControlUnitToCkeLength(ZYNDlgControl* control, int precision);
void SetControlUnitToCkeAngle(ZYNDlgControl* control, int precision);
