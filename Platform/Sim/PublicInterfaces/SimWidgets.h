// Drives and reads the headless styled widgets of the stand-in.
#pragma once

#include "SimGuard.h"

#include <string>

#include "ZYNString.h"

class ZYNVidWidget;
class ZYNVidFraDialog;
class ZYNVidCtlCheckBox;

namespace sim::widgets {
// The user presses the standard button of that name: the window is told
// (StandardButtonClicked) when it shows that button. Gives whether it did.
// The window may be destroyed by what the press triggers.
bool PressStandardButton(ZYNVidFraDialog* dialog, const ZYNString& buttonName);
// The user clicks the check box: its state flips.
void ToggleCheckBox(ZYNVidCtlCheckBox* checkBox);
// While on, ZYNVidCtlCheckBox::CreateCheckBox gives null (off at reset).
void SetCheckBoxCreationFails(bool on);
// The widget as an indented tree, one widget a line: class, name and
// properties, then the widgets it places (with their grid cells), then those
// it keeps without placing them anywhere.
std::string Dump(const ZYNVidWidget* root);
}  // namespace sim::widgets
