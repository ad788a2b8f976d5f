// A message box: an icon, an informative text and standard buttons.
#pragma once

#include "ZYNVidFraDialog.h"

class ZYNVidFraMessageBox : public ZYNVidFraDialog {
  ZYN_DECLARE_CLASS(ZYNVidFraMessageBox)
 public:
  // The icon that tells what kind of message the box shows.
  enum ActionIcon : int { NoIcon = 0, Question = 1, Information = 2, Warning = 3, Error = 4, Success = 5 };

  ZYNVidFraMessageBox(ZYNCommand* father, const ZYNString& name);

  void SetCompact(bool on) { _compact = on; }
  bool IsCompact() const { return _compact; }
  // On: a button press closes the box.
  void SetAutoClose(bool on) { _autoClose = on; }
  bool IsAutoClose() const { return _autoClose; }
  void SetModal(bool on) { _modal = on; }
  bool IsModal() const { return _modal; }
  void SetActionIcon(ActionIcon icon) { _icon = icon; }
  ActionIcon GetActionIcon() const { return _icon; }
  void SetWindowTitle(const ZYNUnicodeString& title) { SetTitle(title); }
  const ZYNUnicodeString& GetWindowTitle() const { return GetTitle(); }
  void SetInformativeText(const ZYNUnicodeString& text) { _informativeText = text; }
  const ZYNUnicodeString& GetInformativeText() const { return _informativeText; }

  void StandardButtonClicked(const ZYNString& buttonName) override;

 protected:
  ~ZYNVidFraMessageBox() override;
  void DescribeProperties(Properties& out) const override;

 private:
  bool _compact = false;
  bool _autoClose = false;
  bool _modal = false;
  ActionIcon _icon = NoIcon;
  ZYNUnicodeString _informativeText;
};
