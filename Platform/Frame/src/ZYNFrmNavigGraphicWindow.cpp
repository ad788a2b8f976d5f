/*
 * Defines the graphic navigation window and adds such windows to the current layout. Adding
 * returns null without a layout, and the new window becomes current only if none was. The returned
 * pointer is borrowed from the layout.
 */
#include "ZYNFrmNavigGraphicWindow.h"

#include "SimNavigWindow.h"

ZYN_IMPLEMENT_CLASS(ZYNFrmNavigGraphicWindow, ZYNMetaKind_Class, ZYNFrmWindow::MetaObject(), "ZYNFrmNavigGraphicWindow",
                    "Frame")

ZYNFrmNavigGraphicWindow::ZYNFrmNavigGraphicWindow(const std::string& className, ZYNFrmEditor* editor,
                                                   ZYNViewer* viewer)
    : ZYNFrmWindow(className, editor, viewer) {}

namespace sim::frame {
ZYNFrmWindow* AddNavigGraphicWindow(ZYNFrmEditor* editor, const std::string& className, bool withViewer) {
  ZYNFrmLayout* layout = ZYNFrmLayout::GetCurrentLayout();
  if (!layout) return nullptr;
  ZYNVar<ZYNViewer> viewer;
  // No size is set here, so the viewer keeps the one it is constructed with.
  if (withViewer) viewer.Attach(new ZYNViewer());
  ZYNVar<ZYNFrmWindow> window;
  window.Attach(new ZYNFrmNavigGraphicWindow(className, editor, viewer.get()));
  layout->AddWindow(window.get());
  if (!layout->GetCurrentWindow()) layout->SetCurrentWindow(window.get());
  return window.get();
}
}  // namespace sim::frame
