// An editor of a number that may be typed as a fraction or a ratio (a scale
// "1:2" or "1/2"), or be left empty.
#pragma once

#include "ZYNDlgControl.h"

// Sent by a fractional editor whose text the user changed.
class ZYNFractionalModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNFractionalModifyNotification)
};

class ZYNDfuDlgFractionalEditors : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDfuDlgFractionalEditors)
 public:
  // Mode 2 takes a plain number or a ratio; other modes a plain number.
  ZYNDfuDlgFractionalEditors(ZYNDialog* parent, const ZYNString& name, int mode);

  int GetMode() const { return _mode; }
  // Clears the editor: it then shows nothing and holds no value.
  HRESULT SetEmpty();
  bool IsEmpty() const { return _text.IsNull(); }
  // Shows the value written with "%g"; a non-zero `notify` fires the modify
  // notification.
  HRESULT SetCurrentValue(double value, int notify = 0);
  // The number the editor holds: E_FAIL when it is empty or its text is no
  // number (nor, in mode 2, a ratio of two numbers with a non-zero divisor).
  HRESULT GetCurrentValue(double& value) const;
  const ZYNUnicodeString& GetText() const { return _text; }

  // Stand-in side: what the user types.
  void TypeText(const ZYNUnicodeString& text, int notify);

  ZYNNotification* GetFractionalModifyNotification() const { return _modify; }

 protected:
  ~ZYNDfuDlgFractionalEditors() override;

 private:
  int _mode;
  ZYNUnicodeString _text;
  ZYNNotification* _modify;
};
