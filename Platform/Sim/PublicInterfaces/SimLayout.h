// Configures the frame's layout and windows of the stand-in. There is no
// layout until a test makes one.
#pragma once

#include "SimGuard.h"

#include <string>

#include "ZYNFrmLayout.h"

namespace sim::frame {
// A new, empty layout made current (the stand-in keeps it until the next
// reset).
ZYNFrmLayout* NewCurrentLayout();
// Leaves the frame without a layout.
void RemoveCurrentLayout();
// A window of `className` ("ZYNGraphAndDrwWindow", "ZYN3DWindow"...) for
// `editor` appended to the current layout, with a viewer of that graphic
// size unless `withViewer` is false. The first window becomes current.
ZYNFrmWindow* AddWindow(ZYNFrmEditor* editor, const std::string& className, bool withViewer = true, float width = 800.f,
                        float height = 600.f);
// Appends a null entry to the current layout's window list.
void AddNullWindowEntry();
void SetCurrentWindow(ZYNFrmWindow* window);
}  // namespace sim::frame
