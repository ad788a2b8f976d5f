// "The user" of the headless dialog controls: each call changes a control as
// a person would and fires the control's notification. A control that is
// read-only (sensitivity 16) itself or through a parent is refused: nothing
// changes and the call answers false.
#pragma once

#include "SimGuard.h"

#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgSpinner.h"

namespace sim::dialog {
// Types a text into an editor (false too when its input callback refuses it).
bool TypeText(ZYNDlgEditor* editor, const ZYNUnicodeString& text);
// The focus leaves the editor: its focus-out notification fires.
bool LeaveEditor(ZYNDlgEditor* editor);
// Drops the combo's list down, or closes it up: the drop or close-up
// notification fires.
bool DropDown(ZYNDlgCombo* combo);
bool CloseUp(ZYNDlgCombo* combo);
// Spins a spinner to a value.
bool SpinTo(ZYNDlgSpinner* spinner, double value);
// Picks a line of a combo (refused out of range).
bool SelectLine(ZYNDlgCombo* combo, int index);
// Drops a combo's list down, and closes it up again.
bool DropList(ZYNDlgCombo* combo);
bool CloseUpList(ZYNDlgCombo* combo);
// Types a text into a combo's field (no line stays selected).
bool TypeInField(ZYNDlgCombo* combo, const ZYNUnicodeString& text);
// Clicks a check button: checked becomes unchecked and back.
bool Click(ZYNDlgCheckButton* button);
}  // namespace sim::dialog
