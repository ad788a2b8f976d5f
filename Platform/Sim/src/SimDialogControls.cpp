#include "SimDialogControls.h"

namespace sim::dialog {
void TypeText(ZYNDlgEditor* editor, const ZYNUnicodeString& text) {
  if (editor) editor->SetText(text, 1);
}
void SpinTo(ZYNDlgSpinner* spinner, double value) {
  if (spinner) spinner->SetValue(value, 1);
}
void SelectLine(ZYNDlgCombo* combo, int index) {
  if (combo) combo->SetSelect(index, 1);
}
void TypeInField(ZYNDlgCombo* combo, const ZYNUnicodeString& text) {
  if (combo) combo->TypeInField(text, 1);
}
void Click(ZYNDlgCheckButton* button) {
  if (button) button->SetState(button->GetState() == ZYNDlgCheck ? ZYNDlgUncheck : ZYNDlgCheck, 1);
}
}  // namespace sim::dialog
