// A check box with its label.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidWidget.h"

class ZYNVidCtlCheckBox : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidCtlCheckBox)
 public:
  // A new check box under `parent` (kept by it when it is a widget), or null
  // when the platform cannot make one.
  static ZYNVidCtlCheckBox* CreateCheckBox(ZYNCommand* parent, const ZYNString& name);

  void SetLabel(const ZYNUnicodeString& label) { _label = label; }
  const ZYNUnicodeString& GetLabel() const { return _label; }
  void SetChecked(bool checked) { _checked = checked; }
  bool IsChecked() const { return _checked; }

 protected:
  using ZYNVidWidget::ZYNVidWidget;
  void DescribeProperties(Properties& out) const override;

 private:
  ZYNUnicodeString _label;
  bool _checked = false;
};
