// A check button: checked (ZYNDlgCheck) or unchecked (ZYNDlgUncheck).
#pragma once

#include "ZYNDlgControl.h"
#include "ZYNDlgControlStyles.h"

// Sent by a check button whose state changed.
class ZYNCheckButtonModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNCheckButtonModifyNotification)
};

class ZYNDlgCheckButton : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgCheckButton)
 public:
  ZYNDlgCheckButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // Any state but the two of the toolkit is ignored. A non-zero `notify`
  // fires the modify notification.
  void SetState(unsigned long state, int notify = 0);
  // Unchecked until set.
  unsigned long GetState() const { return _state; }

  ZYNNotification* GetChkBModifyNotification() const { return _modify; }

 protected:
  ~ZYNDlgCheckButton() override;

 private:
  unsigned long _state = ZYNDlgUncheck;
  ZYNNotification* _modify;
};
