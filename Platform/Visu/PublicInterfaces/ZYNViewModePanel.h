// The platform's view-mode panel: a dialog window over the view mode of a
// viewer, with OK, cancel and window-close buttons. By itself the panel
// applies its mode and hides on OK and hides on cancel or close; subclasses
// replace the two actions.
#pragma once

#include "ZYNDialog.h"

class ZYNViewer;

// Sent by the panel's OK, cancel and window-close buttons.
class ZYNDlgDiaOKNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNDlgDiaOKNotification)
};
class ZYNDlgDiaCANCELNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNDlgDiaCANCELNotification)
};
class ZYNDlgWindCloseNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNDlgWindCloseNotification)
};

class ZYNViewModePanel : public ZYNDlgDialog {
  ZYN_DECLARE_CLASS(ZYNViewModePanel)
 public:
  // Hidden until shown; `viewer` may be null (no reference is kept).
  ZYNViewModePanel(ZYNDialog* parent, const ZYNString& name, ZYNViewer* viewer);

  ZYNViewer* GetViewer() const { return _viewer; }
  // The view mode of the viewer behind the panel.
  int GetViewMode() const { return _viewerViewMode; }
  void SetViewerViewMode(int mode) { _viewerViewMode = mode; }

  ZYNNotification* GetDiaOKNotification() const { return _ok; }
  ZYNNotification* GetDiaCANCELNotification() const { return _cancel; }
  ZYNNotification* GetWindCloseNotification() const { return _close; }

 protected:
  ~ZYNViewModePanel() override;

  // What the panel does when its OK button, or its cancel or window-close
  // button, sends the notification.
  virtual void OkCBAction(ZYNNotification* notification);
  virtual void CloseCBAction(ZYNNotification* notification);

 private:
  void OnOK(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void OnClose(ZYNCommand* sender, ZYNNotification* notification, void* data);

  ZYNViewer* _viewer;
  int _viewerViewMode = 0;
  ZYNNotification* _ok;
  ZYNNotification* _cancel;
  ZYNNotification* _close;
};
