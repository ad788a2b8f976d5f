/*
 * A box of icons that are its child dialogs, with one selected index and a notification for it.
 * Children and selection are separate: the index is checked when it is set.
 */
#include "ZYNDlgIconBox.h"

ZYN_IMPLEMENT_CLASS(ZYNIconBoxSelectNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNIconBoxSelectNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgIconBox, ZYNMetaKind_Class, ZYNDialog::MetaObject(), "ZYNDlgIconBox", "Dialog")

ZYNDlgIconBox::ZYNDlgIconBox(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDialog(parent, name, style), _select(new ZYNIconBoxSelectNotification()) {}

ZYNDlgIconBox::~ZYNDlgIconBox() { _select->Release(); }

ZYNDialog* ZYNDlgIconBox::GetChild(int index) const {
  const auto& children = GetChildren();
  return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}

void ZYNDlgIconBox::SetSelect(int index, int notify) {
  // -1 is allowed and means no icon is selected.
  if (index < -1 || index >= GetChildCount()) return;
  _selected = index;
  if (notify) SendNotification(this, _select);
}

// Puts its own file before the base class's: level 0 is "ZYNDlgIconBox", level 1 "ZYNDialog", and
// level 2 is empty, which ends the text lookup.
ZYNString ZYNDlgIconBox::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString("ZYNDlgIconBox") : ZYNDialog::GetResourceFilename(level - 1);
}
