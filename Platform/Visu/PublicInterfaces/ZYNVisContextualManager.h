// What the visualisation knows of the last right-click or selection in a
// viewer: whether it was on the viewer's background.
#pragma once

class ZYNVisContextualManager {
 public:
  // The manager of the current viewer (the platform keeps it), or null.
  static ZYNVisContextualManager* GetContextualManager();
  // 1 when the viewer's background is selected.
  unsigned char IsBackgroundSelected() const { return _backgroundSelected; }

 private:
  friend struct ZYNVisContextualManagerState;
  unsigned char _backgroundSelected = 0;
};
