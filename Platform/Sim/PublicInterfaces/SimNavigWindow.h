// Navigable graphic windows of the frame's layout.
#pragma once

#include "SimGuard.h"

#include <string>

#include "ZYNFrmNavigGraphicWindow.h"

namespace sim::frame {
// A navigable graphic window of `className` for `editor`, with a viewer
// unless `withViewer` is false, appended to the current layout (the first
// window becomes current); null without a layout.
ZYNFrmWindow* AddNavigGraphicWindow(ZYNFrmEditor* editor, const std::string& className = "ZYNGraphAndDrwWindow",
                                    bool withViewer = true);
}  // namespace sim::frame
