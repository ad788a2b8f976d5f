// "The user" of dialog windows, push buttons and text fields, and the texts
// of the resource files. Like every user call of sim::dialog, each refuses a
// control that is read-only (sensitivity 16) itself or through a parent; a
// window's buttons are refused while the window is hidden.
#pragma once

#include "SimGuard.h"

#include <string>

#include "ZYNDlgEditor.h"
#include "ZYNDlgPushButton.h"
#include "ZYNFrmDialog.h"

namespace sim::dialog {
// Defines the text of a key in a resource file (an empty text too); keys
// not defined answer "file.key".
void DefineResourceText(const std::string& file, const std::string& key, const std::string& text);

// Pushes a push button.
bool Push(ZYNDlgPushButton* button);
// Enters a text field (it takes the focus).
bool FocusIn(ZYNDlgEditor* editor);
// Presses the window's OK or Cancel button, or its close box.
bool PressOk(ZYNFrmDialog* window);
bool PressCancel(ZYNFrmDialog* window);
bool CloseWindow(ZYNFrmDialog* window);
}  // namespace sim::dialog
