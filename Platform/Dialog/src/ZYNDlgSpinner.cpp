/*
 * A number field that stores its value and reports it through one notification object of its own.
 */
#include "ZYNDlgSpinner.h"

ZYN_IMPLEMENT_CLASS(ZYNSpinnerModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNSpinnerModifyNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgSpinner, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgSpinner", "Dialog")

ZYNDlgSpinner::ZYNDlgSpinner(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style), _modify(new ZYNSpinnerModifyNotification()) {}

ZYNDlgSpinner::~ZYNDlgSpinner() { _modify->Release(); }

// The value is taken as given, with no limit or rounding, and an equal value notifies too.
void ZYNDlgSpinner::SetValue(double value, int notify) {
  _value = value;
  if (notify) SendNotification(this, _modify);
}
