/*
 * A radio button whose group is the radio buttons under the same parent. Checking one unchecks the
 * others, without any separate group object.
 */
#include "ZYNDlgRadioButton.h"

#include <vector>

ZYN_IMPLEMENT_CLASS(ZYNRadioButtonModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNRadioButtonModifyNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgRadioButton, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgRadioButton", "Dialog")

ZYNDlgRadioButton::ZYNDlgRadioButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style), _modify(new ZYNRadioButtonModifyNotification()) {}

ZYNDlgRadioButton::~ZYNDlgRadioButton() { _modify->Release(); }

// Unchecking a button leaves the others alone, so a group may have none checked.
void ZYNDlgRadioButton::SetState(unsigned long state, int notify) {
  if (state != ZYNDlgCheck && state != ZYNDlgUncheck) return;
  std::vector<ZYNDlgRadioButton*> turnedOff;
  if (state == ZYNDlgCheck && GetDialogParent())
    for (ZYNDialog* sibling : GetDialogParent()->GetChildren())
      if (auto* radio = dynamic_cast<ZYNDlgRadioButton*>(sibling);
          radio && radio != this && radio->_state == ZYNDlgCheck) {
        radio->_state = ZYNDlgUncheck;
        turnedOff.push_back(radio);
      }
  // All states are settled before anything is sent: with A checked, checking B lets listeners see
  // A off and B on, first from B and then from A.
  _state = state;
  if (!notify) return;
  SendNotification(this, _modify);
  // The button the group turned off tells it too.
  for (ZYNDlgRadioButton* radio : turnedOff) radio->SendNotification(radio, radio->_modify);
}
