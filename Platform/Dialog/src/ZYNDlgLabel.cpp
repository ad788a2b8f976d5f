/*
 * A label that can carry an icon name for each of several display states.
 */
#include "ZYNDlgLabel.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgLabel, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgLabel", "Dialog")

ZYNDlgLabel::ZYNDlgLabel(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style) {}

void ZYNDlgLabel::SetIconName(const ZYNString& normal, const ZYNString& selected, const ZYNString& focused,
                              const ZYNString& disabled, int flag) {
  // Qualified because this overload hides the base one; the normal icon goes there, the rest stay
  // here.
  ZYNDialog::SetIconName(normal);
  _selected = selected;
  _focused = focused;
  _disabled = disabled;
  _iconFlag = flag;
}
