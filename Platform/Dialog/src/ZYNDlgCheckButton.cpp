/*
 * A check button that holds one of two states and reports changes through a single notification
 * object, created with the button and released with it.
 */
#include "ZYNDlgCheckButton.h"

ZYN_IMPLEMENT_CLASS(ZYNCheckButtonModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNCheckButtonModifyNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgCheckButton, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgCheckButton", "Dialog")

ZYNDlgCheckButton::ZYNDlgCheckButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style), _modify(new ZYNCheckButtonModifyNotification()) {}

ZYNDlgCheckButton::~ZYNDlgCheckButton() { _modify->Release(); }

// Any other state value is ignored. Setting the current state again still notifies.
void ZYNDlgCheckButton::SetState(unsigned long state, int notify) {
  if (state != ZYNDlgCheck && state != ZYNDlgUncheck) return;
  _state = state;
  if (notify) SendNotification(this, _modify);
}
