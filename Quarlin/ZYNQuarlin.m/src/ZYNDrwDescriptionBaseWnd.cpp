/*
 * Gives dialogs a common base with a fixed window style, run-time type answers and a resource file
 * name taken from the class name.
 */
#include "ZYNDrwDescriptionBaseWnd.h"

ZYN_IMPLEMENT_CLASS(ZYNDrwDescriptionBaseWnd, ZYNMetaKind_Class, ZYNFrmDialog::MetaObject(), "0", "Quarlin")

namespace {
constexpr ZYNDlgStyle kWindowStyle = 0x1600E00;
}  // namespace

ZYNDrwDescriptionBaseWnd::ZYNDrwDescriptionBaseWnd(ZYNDialog* parent, const ZYNString& name)
    : ZYNFrmDialog(parent, name, kWindowStyle) {}

ZYNDrwDescriptionBaseWnd::~ZYNDrwDescriptionBaseWnd() = default;

const char* ZYNDrwDescriptionBaseWnd::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYNDrwDescriptionBaseWnd::ClassId() { return ClassName(); }
const char* ZYNDrwDescriptionBaseWnd::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYNDrwDescriptionBaseWnd::IsAKindOf(const char* className) const {
  return className && GetMetaObject()->IsAKindOf(className);
}

// Level 0 or below names this class's own resources; level 1 asks ZYNDialog for its level 0, so
// each step up lowers the level by one.
ZYNString ZYNDrwDescriptionBaseWnd::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(ClassName()) : ZYNDialog::GetResourceFilename(level - 1);
}
