// The windows of the application frame and their layout.
#pragma once

#include <string>

#include "ZYNFrmEditor.h"
#include "ZYNLists.h"
#include "ZYNViewer.h"

// A document window: the editor it shows and its viewer. Its class name is
// what kind tests by class name answer (a drafting window, a 3D window...).
class ZYNFrmWindow : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNFrmWindow)
 public:
  // The window keeps a reference to its editor and its viewer (either may be
  // null).
  ZYNFrmWindow(const std::string& className, ZYNFrmEditor* editor, ZYNViewer* viewer);

  ZYNFrmEditor* GetEditor() const { return _editor.get(); }
  ZYNViewer* GetViewer() const { return _viewer.get(); }
  bool IsAKindOf(const char* className) const override;

 protected:
  ~ZYNFrmWindow() override = default;

 private:
  std::string _className;
  ZYNVar<ZYNFrmEditor> _editor;
  ZYNVar<ZYNViewer> _viewer;
};

// The arrangement of the frame's windows, one of them current.
class ZYNFrmLayout : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNFrmLayout)
 public:
  ZYNFrmLayout() = default;

  // The layout of the application frame, or null.
  static ZYNFrmLayout* GetCurrentLayout();
  // The window that has the focus (no reference added), or null.
  ZYNFrmWindow* GetCurrentWindow() const { return _current.get(); }
  // The windows of the layout in their order (no references added); with
  // (0, 0) every window. The list may hold null entries.
  ZYNListPtr<ZYNFrmWindow> GetWindowList(int, int) const;

  // Stand-in side.
  void AddWindow(ZYNFrmWindow* window) { _windows.emplace_back(window); }
  void SetCurrentWindow(ZYNFrmWindow* window) { _current = window; }

 protected:
  ~ZYNFrmLayout() override = default;

 private:
  std::vector<ZYNVar<ZYNFrmWindow>> _windows;
  ZYNVar<ZYNFrmWindow> _current;
};
