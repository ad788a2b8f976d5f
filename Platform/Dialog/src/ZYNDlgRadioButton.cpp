#include "ZYNDlgRadioButton.h"

ZYN_IMPLEMENT_CLASS(ZYNRadioButtonModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNRadioButtonModifyNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgRadioButton, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgRadioButton", "Dialog")

ZYNDlgRadioButton::ZYNDlgRadioButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style), _modify(new ZYNRadioButtonModifyNotification()) {}

ZYNDlgRadioButton::~ZYNDlgRadioButton() { _modify->Release(); }

void ZYNDlgRadioButton::SetState(unsigned long state, int notify) {
  if (state != ZYNDlgCheck && state != ZYNDlgUncheck) return;
  if (state == ZYNDlgCheck && GetDialogParent())
    for (ZYNDialog* sibling : GetDialogParent()->GetChildren())
      if (auto* radio = dynamic_cast<ZYNDlgRadioButton*>(sibling); radio && radio != this)
        radio->_state = ZYNDlgUncheck;
  _state = state;
  if (notify) SendNotification(this, _modify);
}
