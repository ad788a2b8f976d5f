// The viewer of the current window, which user-interface components draw in.
#pragma once

class ZYNVizViewer {
 public:
  // The viewer of the window that has the focus; null when no window is open.
  static ZYNVizViewer* GetCurrentViewer();

 protected:
  ZYNVizViewer() = default;
  virtual ~ZYNVizViewer() = default;
};
