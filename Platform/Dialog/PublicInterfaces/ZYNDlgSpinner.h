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
  // The range and the step of the arrows, in the MKS unit of the value.
  void SetMinMaxStep(double minimum, double maximum, double step) {
    _minimum = minimum;
    _maximum = maximum;
    _step = step;
    _hasRange = true;
  }
  // Stand-in side: the range set (none until set; values are not clamped).
  bool HasRange() const { return _hasRange; }
  double GetMinimum() const { return _minimum; }
  double GetMaximum() const { return _maximum; }
  double GetStep() const { return _step; }

  ZYNNotification* GetSpinnerModifyNotification() const { return _modify; }

 protected:
  ~ZYNDlgSpinner() override;

 private:
  double _value = 0.0;
  double _minimum = 0.0, _maximum = 0.0, _step = 0.0;
  bool _hasRange = false;
  ZYNNotification* _modify;
};
