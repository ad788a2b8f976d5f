// A one-line text editor; with the MKS style it holds a number.
#pragma once

#include "ZYNDlgControl.h"
#include "ZYNDlgControlStyles.h"

// Sent by an editor whose text or value changed.
class ZYNEditModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNEditModifyNotification)
};

class ZYNDlgEditor : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgEditor)
 public:
  ZYNDlgEditor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // A non-zero `notify` fires the modify notification.
  void SetText(const ZYNUnicodeString& text, int notify = 0);
  const ZYNUnicodeString& GetText() const { return _text; }
  // The text becomes the number written with "%g".
  void SetValue(double value, int notify = 0);
  // The last value set, or the number of the last text set (0.0 when it was
  // not a number).
  double GetValue() const { return _value; }

  ZYNNotification* GetEditModifyNotification() const { return _modify; }

 protected:
  ~ZYNDlgEditor() override;

 private:
  ZYNUnicodeString _text;
  double _value = 0.0;
  ZYNNotification* _modify;
};
