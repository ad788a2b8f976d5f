/*
 * Keeps the current layout in one global slot and fills it with windows. NewCurrentLayout has to
 * run before windows are added, and it releases any earlier layout. The first window added becomes
 * the current one until another is chosen.
 */
#include "ZYNFrmLayout.h"

#include <utility>

#include "SimLayout.h"
#include "SimReset.h"

namespace {
ZYNFrmLayout*& CurrentLayout() {
  static ZYNFrmLayout* layout = nullptr;
  return layout;
}
void ReleaseLayout() {
  // The slot is cleared before the release, so GetCurrentLayout cannot return a layout that is
  // being destroyed.
  if (ZYNFrmLayout* layout = std::exchange(CurrentLayout(), nullptr)) layout->Release();
}
const bool g_reset = sim::RegisterReset(ReleaseLayout, 50);
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNFrmWindow, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNFrmWindow", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNFrmLayout, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNFrmLayout", "Frame")

ZYNFrmWindow::ZYNFrmWindow(const std::string& className, ZYNFrmEditor* editor, ZYNViewer* viewer)
    : _className(className), _editor(editor), _viewer(viewer) {}

// The name given at construction counts as a kind of its own, so one C++ class can stand for
// several window kinds. A null name skips the comparison, which std::string does not allow with
// null.
bool ZYNFrmWindow::IsAKindOf(const char* className) const {
  if (className && _className == className) return true;
  return ZYNBaseUnknown::IsAKindOf(className);
}

ZYNFrmLayout* ZYNFrmLayout::GetCurrentLayout() { return CurrentLayout(); }

// Both arguments are ignored, and entries are handed on without a filter for null ones.
ZYNListPtr<ZYNFrmWindow> ZYNFrmLayout::GetWindowList(int, int) const {
  ZYNListPtr<ZYNFrmWindow> list;
  for (const auto& w : _windows) list.Append(w.get());
  return list;
}

namespace sim::frame {
ZYNFrmLayout* NewCurrentLayout() {
  ReleaseLayout();
  CurrentLayout() = new ZYNFrmLayout();
  return CurrentLayout();
}

void RemoveCurrentLayout() { ReleaseLayout(); }

ZYNFrmWindow* AddWindow(ZYNFrmEditor* editor, const std::string& className, bool withViewer, float width,
                        float height) {
  ZYNFrmLayout* layout = CurrentLayout();
  if (!layout) return nullptr;
  ZYNVar<ZYNViewer> viewer;
  if (withViewer) {
    viewer.Attach(new ZYNViewer());
    viewer->SetGraphicSize(width, height);
  }
  ZYNVar<ZYNFrmWindow> window;
  window.Attach(new ZYNFrmWindow(className, editor, viewer.get()));
  layout->AddWindow(window.get());
  // Only a layout without a current window is changed, so adding a second window leaves the first
  // one current.
  if (!layout->GetCurrentWindow()) layout->SetCurrentWindow(window.get());
  // The local variable gives up the creation reference on return; from then on the window lives
  // through the layout.
  return window.get();
}

void AddNullWindowEntry() {
  if (ZYNFrmLayout* layout = CurrentLayout()) layout->AddWindow(nullptr);
}

void SetCurrentWindow(ZYNFrmWindow* window) {
  if (ZYNFrmLayout* layout = CurrentLayout()) layout->SetCurrentWindow(window);
}
}  // namespace sim::frame
