// A radio button: on (ZYNDlgCheck) or off (ZYNDlgUncheck). The radio buttons
// of one parent dialog form a group: setting one on sets the others off.
#pragma once

#include "ZYNDlgControl.h"
#include "ZYNDlgControlStyles.h"

// Sent by a radio button whose state changed.
class ZYNRadioButtonModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNRadioButtonModifyNotification)
};

class ZYNDlgRadioButton : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgRadioButton)
 public:
  ZYNDlgRadioButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // Any state but the two of the toolkit is ignored. A non-zero `notify`
  // fires this button's modify notification, then that of the sibling it
  // turned off.
  void SetState(unsigned long state, int notify = 0);
  // Off until set.
  unsigned long GetState() const { return _state; }

  ZYNNotification* GetRadBModifyNotification() const { return _modify; }

 protected:
  ~ZYNDlgRadioButton() override;

 private:
  unsigned long _state = ZYNDlgUncheck;
  ZYNNotification* _modify;
};
