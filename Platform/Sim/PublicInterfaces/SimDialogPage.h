// "The user" of the page controls (radio buttons, fractional editors, combos
// with an input callback) and a printable dialog tree. Like every user call
// of sim::dialog, each refuses a control that is read-only (sensitivity 16)
// itself or through a parent, and then changes nothing and notifies nothing.
#pragma once

#include "SimGuard.h"

#include <string>

#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDlgRadioButton.h"

namespace sim::dialog {
// True when the control or one of its parents has sensitivity 16.
bool IsReadOnly(const ZYNDialog* control);
// Sets a radio button on (its siblings go off) and notifies it.
bool ClickRadio(ZYNDlgRadioButton* radio);
// Types a text (a number, a ratio, or "" to empty it) into a fractional
// editor and notifies it.
bool TypeFraction(ZYNDfuDlgFractionalEditors* editor, const ZYNUnicodeString& text);
// Makes SetEmpty of every fractional editor fail (until reset).
void SetFractionalEmptyingFails(bool fails);

// The dialog and everything below it, one control a line, indented by depth:
// name, kind (class), sensitivity, visibility, and what the control shows
// (text, value, state on/off, lines with the selection, title, icon).
std::string PrintTree(const ZYNDialog* root);
}  // namespace sim::dialog
