/*
 * Registers the contextual submenu extension with the meta-class system; its constructor and
 * destructor are defaulted.
 */
#include "ZYNExtIContextualSubMenu.h"

ZYN_IMPLEMENT_CLASS(ZYNExtIContextualSubMenu, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(),
                    "ZYNExtIContextualSubMenu", "Frame")

ZYNExtIContextualSubMenu::ZYNExtIContextualSubMenu() = default;
ZYNExtIContextualSubMenu::~ZYNExtIContextualSubMenu() = default;
