// "The user" of the view-mode panels and of the per-representation view-mode
// dialog: each call presses a button of a shown panel or dialog (a hidden
// one is refused: nothing happens and the call answers false).
#pragma once

#include "SimGuard.h"

class ZYNViewModePanel;
class VisViewModePerRepDlg;

namespace sim::visu {
// The panel's button sends its notification to the panel.
bool PressPanelOK(ZYNViewModePanel* panel);
bool PressPanelCancel(ZYNViewModePanel* panel);
bool ClosePanelWindow(ZYNViewModePanel* panel);

// The dialog's standard button of that role is clicked, or its window is
// closed: the matching event is dispatched from the dialog.
bool AcceptViewModeDialog(VisViewModePerRepDlg* dialog);
bool CancelViewModeDialog(VisViewModePerRepDlg* dialog);
bool CloseViewModeDialog(VisViewModePerRepDlg* dialog);
// The user composes a mode in the shown dialog.
bool ChooseDialogRepViewMode(VisViewModePerRepDlg* dialog, int mode);
// The dialog Create made last, while it lives; else null.
VisViewModePerRepDlg* LastViewModeDialog();
// While on, VisViewModePerRepDlg::Create gives null (off at reset).
void SetViewModeDialogCreationFails(bool fails);
}  // namespace sim::visu
