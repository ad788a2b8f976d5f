/*
 * A menu whose entries are its child dialogs, reached by index in the order they were attached.
 */
#include "ZYNDlgContextualMenu.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgContextualMenu, ZYNMetaKind_Class, ZYNDialog::MetaObject(), "ZYNDlgContextualMenu", "Dialog")

ZYNDlgContextualMenu::ZYNDlgContextualMenu(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDialog(parent, name, style) {}

// Returns null for an index out of range; the menu keeps its reference.
ZYNDialog* ZYNDlgContextualMenu::GetChild(int index) const {
  const auto& children = GetChildren();
  return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)] : nullptr;
}
