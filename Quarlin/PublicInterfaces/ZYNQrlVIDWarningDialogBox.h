// A warning box with a "do not show again" check box stored in a user
// setting. The father command learns the answer from the notification it
// receives: ZYNQrlOKNotification for "Ok", ZYNQrlCancelNotification for any
// other button.
#pragma once

#include "ZYNQrlCancelNotification.h"
#include "ZYNQrlOKNotification.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"
#include "ZYNVidCtlCheckBox.h"
#include "ZYNVidFraDialog.h"

class ZYNQrlVIDWarningDialogBox : public ZYNVidFraDialog {
  ZYN_DECLARE_CLASS(ZYNQrlVIDWarningDialogBox)
 public:
  // Builds no widget yet (see CreateDlgBox). The box belongs to its creator.
  ZYNQrlVIDWarningDialogBox(ZYNCommand* father, const ZYNString& name);

  void SetMessageKeys(const ZYNString& catalog, const ZYNString& messageKey, const ZYNString& detailKey,
                      const ZYNString& checkBoxKey);
  // `reference` is the attribute value that stands for an unchecked box.
  void SetSettingKeys(const ZYNString& repository, const ZYNString& attribute, int reference);
  // A text shown instead of the detail key's text when not empty.
  void SetAlternateDetailText(const ZYNUnicodeString& text);

  // Builds the content once: icon, texts and, when the setting is unlocked,
  // the check box; then the buttons and the title.
  void CreateDlgBox(int buttons, int defaultButton);

  // Made on first request and kept until the box is destroyed (null when it
  // cannot be made). No reference is added.
  ZYNQrlOKNotification* GetOKNotification();
  ZYNQrlCancelNotification* GetCancelNotification();
  // The window's close button answers Cancel.
  ZYNQrlCancelNotification* GetCloseButtonNotification() { return GetCancelNotification(); }

  void StandardButtonClicked(const ZYNString& buttonName) override;

 protected:
  ~ZYNQrlVIDWarningDialogBox() override;

 private:
  void WriteSetting();

  ZYNVar<ZYNQrlOKNotification> _okNotification;
  ZYNVar<ZYNQrlCancelNotification> _cancelNotification;
  ZYNVidCtlCheckBox* _checkBox = nullptr;  // a child widget: dies with the box
  ZYNString _repository;
  ZYNString _attribute;
  ZYNString _catalog;
  ZYNString _messageKey;
  ZYNString _detailKey;
  ZYNString _checkBoxKey;
  ZYNUnicodeString _alternateDetailText;
  int _reference = 0;
  bool _built = false;
};
