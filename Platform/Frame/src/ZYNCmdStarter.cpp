/*
 * A menu item that stores a command name and looks up its registered header anew on each request.
 */
#include "ZYNCmdStarter.h"

ZYN_IMPLEMENT_CLASS(ZYNCmdStarter, ZYNMetaKind_Class, ZYNCmdAccess::MetaObject(), "ZYNCmdStarter", "Frame")

ZYNCmdStarter::ZYNCmdStarter(const ZYNString& name, Persistence persistence) : ZYNCmdAccess(name, persistence) {}

ZYNCommandHeader* ZYNCmdStarter::GetHeader(int) const {
  return _command.empty() ? nullptr : ZYNCommandHeader::GetHeaderFromList(_command, 0);
}
