// A push button: a text or icons, and an activate notification when pushed.
#pragma once

#include "ZYNDlgControl.h"

// Sent by a push button that was pushed.
class ZYNPushButtonActivateNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNPushButtonActivateNotification)
};

class ZYNDlgPushButton : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgPushButton)
 public:
  ZYNDlgPushButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  using ZYNDialog::SetIconName;
  // The icon shown normally, then for the selected, focused and disabled
  // states (empty: the normal one); the last argument is the toolkit's.
  void SetIconName(const ZYNString& normal, const ZYNString& selected, const ZYNString& focused,
                   const ZYNString& disabled, int flag);

  // Stand-in side: the icons of the last SetIconName with five arguments.
  const ZYNString& GetSelectedIconName() const { return _selected; }
  const ZYNString& GetFocusedIconName() const { return _focused; }
  const ZYNString& GetDisabledIconName() const { return _disabled; }
  int GetIconFlag() const { return _iconFlag; }

  ZYNNotification* GetPushBActivateNotification() const { return _activate; }

 protected:
  ~ZYNDlgPushButton() override;

 private:
  ZYNString _selected, _focused, _disabled;
  int _iconFlag = 0;
  ZYNNotification* _activate;
};
