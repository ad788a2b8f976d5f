// A dialog window of the application frame with OK and Cancel buttons and a
// close box; each sends its notification to the window, which handles it
// through its own callbacks.
#pragma once

#include "ZYNDialog.h"

// Sent by the window's OK button.
class ZYNDiaOKNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNDiaOKNotification)
};
// Sent by the window's Cancel button.
class ZYNDiaCANCELNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNDiaCANCELNotification)
};
// Sent by the window's close box.
class ZYNWindCloseNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNWindCloseNotification)
};

class ZYNFrmDialog : public ZYNDlgDialog {
  ZYN_DECLARE_CLASS(ZYNFrmDialog)
 public:
  ZYNFrmDialog(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style);

  ZYNNotification* GetDiaOKNotification() const { return _ok; }
  ZYNNotification* GetDiaCANCELNotification() const { return _cancel; }
  ZYNNotification* GetWindCloseNotification() const { return _close; }

 protected:
  ~ZYNFrmDialog() override;

 private:
  ZYNNotification* _ok;
  ZYNNotification* _cancel;
  ZYNNotification* _close;
};
