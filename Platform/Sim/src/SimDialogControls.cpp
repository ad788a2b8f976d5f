/*
 * Plays the user on dialog controls: a call that cannot act answers false, otherwise it changes
 * the control or sends its notification. Most actions are refused on a control that IsReadOnly
 * finds disabled.
 */
#include "SimDialogControls.h"

#include "SimDialogPage.h"

namespace sim::dialog {
bool IsReadOnly(const ZYNDialog* control) {
  // Starts at the control itself and climbs, so an enabled editor inside a disabled frame is
  // read-only too.
  for (const ZYNDialog* d = control; d; d = d->GetDialogParent())
    if (d->GetSensitivity() == ZYNDlgDisable) return true;
  return false;
}
bool TypeText(ZYNDlgEditor* editor, const ZYNUnicodeString& text) {
  if (!editor || IsReadOnly(editor)) return false;
  return editor->TypeText(text, 1);
}
// Unlike typing, leaving also works on a disabled editor.
bool LeaveEditor(ZYNDlgEditor* editor) {
  if (!editor) return false;
  editor->SendNotification(editor, editor->GetEditFocusOutNotification());
  return true;
}
bool DropDown(ZYNDlgCombo* combo) {
  if (!combo || IsReadOnly(combo)) return false;
  combo->SendNotification(combo, combo->GetComboDropNotification());
  return true;
}
// Has no read-only test, so a list can still close after its combo was disabled; CloseUpList
// refuses that case.
bool CloseUp(ZYNDlgCombo* combo) {
  if (!combo) return false;
  combo->SendNotification(combo, combo->GetComboCloseUpNotification());
  return true;
}
bool SpinTo(ZYNDlgSpinner* spinner, double value) {
  if (!spinner || IsReadOnly(spinner)) return false;
  spinner->SetValue(value, 1);
  return true;
}
bool SelectLine(ZYNDlgCombo* combo, int index) {
  // Indexes start at 0: with three lines, 0 to 2 are accepted and 3 is refused.
  if (!combo || IsReadOnly(combo) || index < 0 || index >= combo->GetLineCount()) return false;
  combo->SetSelect(index, 1);
  return true;
}
bool DropList(ZYNDlgCombo* combo) {
  if (!combo || IsReadOnly(combo)) return false;
  combo->SendNotification(combo, combo->GetComboDropNotification());
  return true;
}
bool CloseUpList(ZYNDlgCombo* combo) {
  if (!combo || IsReadOnly(combo)) return false;
  combo->SendNotification(combo, combo->GetComboCloseUpNotification());
  return true;
}
bool TypeInField(ZYNDlgCombo* combo, const ZYNUnicodeString& text) {
  if (!combo || IsReadOnly(combo)) return false;
  combo->TypeInField(text, 1);
  return true;
}
bool Click(ZYNDlgCheckButton* button) {
  if (!button || IsReadOnly(button)) return false;
  // Any state other than checked becomes checked.
  button->SetState(button->GetState() == ZYNDlgCheck ? ZYNDlgUncheck : ZYNDlgCheck, 1);
  return true;
}
bool ClickRadio(ZYNDlgRadioButton* radio) {
  if (!radio || IsReadOnly(radio)) return false;
  // Clicking a checked radio button leaves it checked, where Click would flip a check button.
  radio->SetState(ZYNDlgCheck, 1);
  return true;
}
bool TypeFraction(ZYNDfuDlgFractionalEditors* editor, const ZYNUnicodeString& text) {
  if (!editor || IsReadOnly(editor)) return false;
  editor->TypeText(text, 1);
  return true;
}
}  // namespace sim::dialog
