// "The user" of the styled widgets' line editors.
#pragma once

#include "SimGuard.h"

#include "ZYNUnicodeString.h"

class ZYNVidCtlLineEditor;

namespace sim::widgets {
// The user makes the editor's text `text` (nothing for a disabled editor):
// the text-changed event is dispatched from it. Gives whether it was.
bool TypeLine(ZYNVidCtlLineEditor* editor, const ZYNUnicodeString& text);
// The user ends editing: the editing-finished event is dispatched from it.
bool FinishEditing(ZYNVidCtlLineEditor* editor);
}  // namespace sim::widgets
