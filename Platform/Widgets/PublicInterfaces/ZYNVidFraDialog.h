// A dialog window of the styled widgets: an applicative widget above a row of
// standard buttons. The window belongs to its creator.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidWidget.h"

// Standard buttons, combined as a bit set.
constexpr int ZYNVidButtonNone = 0;
constexpr int ZYNVidButtonApply = 1;
constexpr int ZYNVidButtonOk = 2;
constexpr int ZYNVidButtonYes = 4;
constexpr int ZYNVidButtonNo = 8;
constexpr int ZYNVidButtonCancel = 16;
constexpr int ZYNVidButtonClose = 32;
constexpr int ZYNVidButtonHelp = 64;

class ZYNVidFraDialog : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidFraDialog)
 public:
  ZYNVidFraDialog(ZYNCommand* father, const ZYNString& name);

  // The name of one standard button ("Ok", "Cancel", ...), or "" when the
  // value is not exactly one button.
  static const char* GetStandardButtonName(int button);
  // The button of that name, or ZYNVidButtonNone.
  static int GetStandardButtonFromName(const ZYNString& name);

  // The widget shown in the window's body (null: none). It stays kept by
  // whoever keeps it.
  void SetApplicativeWidget(ZYNVidWidget* widget);
  ZYNVidWidget* GetApplicativeWidget() const;
  void SetStandardButtons(int buttons) { _standardButtons = buttons; }
  int GetStandardButtons() const { return _standardButtons; }
  void SetDefaultButton(int button) { _defaultButton = button; }
  int GetDefaultButton() const { return _defaultButton; }
  void SetEscapeButton(int button) { _escapeButton = button; }
  int GetEscapeButton() const { return _escapeButton; }
  void SetCloseButtonVisibility(bool visible) { _closeButtonVisible = visible; }
  bool GetCloseButtonVisibility() const { return _closeButtonVisible; }
  void SetTitle(const ZYNUnicodeString& title) { _title = title; }
  const ZYNUnicodeString& GetTitle() const { return _title; }

  // Called when the user presses one of the standard buttons, with its name.
  // The window remembers the last one pressed.
  virtual void StandardButtonClicked(const ZYNString& buttonName);
  const ZYNString& GetLastClickedButton() const { return _lastClicked; }

 protected:
  ~ZYNVidFraDialog() override;
  void DescribeProperties(Properties& out) const override;

 private:
  int _standardButtons = ZYNVidButtonNone;
  int _defaultButton = ZYNVidButtonNone;
  int _escapeButton = ZYNVidButtonNone;
  bool _closeButtonVisible = true;
  ZYNUnicodeString _title;
  ZYNString _lastClicked;
};
