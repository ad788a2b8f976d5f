// A numeric field with up and down arrows.
#pragma once

#include "ZYNDlgControl.h"
#include "ZYNDlgControlStyles.h"

// Sent by a spinner whose value changed.
class ZYNSpinnerModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNSpinnerModifyNotification)
};

class ZYNDlgSpinner : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgSpinner)
 public:
  ZYNDlgSpinner(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // A non-zero `notify` fires the modify notification.
  void SetValue(double value, int notify = 0);
  double GetValue() const { return _value; }

  ZYNNotification* GetSpinnerModifyNotification() const { return _modify; }

 protected:
  ~ZYNDlgSpinner() override;

 private:
  double _value = 0.0;
  ZYNNotification* _modify;
};
