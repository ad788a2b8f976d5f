// "The user" of the headless dialog controls: each call changes a control as
// a person would and fires the control's notification.
#pragma once

#include "SimGuard.h"

#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgSpinner.h"

namespace sim::dialog {
// Types a text into an editor.
void TypeText(ZYNDlgEditor* editor, const ZYNUnicodeString& text);
// Spins a spinner to a value.
void SpinTo(ZYNDlgSpinner* spinner, double value);
// Picks a line of a combo.
void SelectLine(ZYNDlgCombo* combo, int index);
// Types a text into a combo's field (no line stays selected).
void TypeInField(ZYNDlgCombo* combo, const ZYNUnicodeString& text);
// Clicks a check button: checked becomes unchecked and back.
void Click(ZYNDlgCheckButton* button);
}  // namespace sim::dialog
