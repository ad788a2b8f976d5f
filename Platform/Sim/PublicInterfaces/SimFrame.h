// Configures the application frame and the current editor of the stand-in.
#pragma once

#include "SimGuard.h"

#include "ZYNFrmEditor.h"

namespace sim::frame {
// Makes `editor` the current editor (the stand-in keeps a reference); null
// leaves no current editor.
void SetCurrentEditor(ZYNFrmEditor* editor);
// A new editor made current; the stand-in keeps it until the next reset.
ZYNFrmEditor* NewCurrentEditor();
// Whether ZYNApplicationFrame::GetFrame answers a frame (it does by default).
void SetFrameAvailable(bool available);
// The frame, made if needed.
ZYNApplicationFrame* Frame();
}  // namespace sim::frame
