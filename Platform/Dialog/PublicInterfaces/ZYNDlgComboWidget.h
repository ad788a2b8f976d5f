// Base of the colour, line-type and thickness widgets: a frame around one
// inner combo whose lines the widget fills. The widget's sensitivity and
// visibility apply to its combo too; the combo may then be set on its own.
#pragma once

#include "ZYNDlgCombo.h"

class ZYNDlgComboWidget : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDlgComboWidget)
 public:
  // The inner combo, owned by the widget.
  ZYNDlgCombo* GetCombo() const { return _combo; }

  void SetSensitivity(int state) override;
  void SetVisibility(int state) override;

 protected:
  // The inner combo is named after the widget with "_Combo".
  ZYNDlgComboWidget(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style);
  ~ZYNDlgComboWidget() override = default;

 private:
  ZYNDlgCombo* _combo;
};
