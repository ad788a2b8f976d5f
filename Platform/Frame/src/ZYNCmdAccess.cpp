/*
 * Registers the command access node and its separator subclass with the meta-class system, and
 * stores the name and persistence that a node is built with.
 */
#include "ZYNCmdAccess.h"

#include "ZYNCmdSeparator.h"

ZYN_IMPLEMENT_CLASS(ZYNCmdAccess, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNCmdAccess", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNCmdSeparator, ZYNMetaKind_Class, ZYNCmdAccess::MetaObject(), "ZYNCmdSeparator", "Frame")

ZYNCmdAccess::ZYNCmdAccess(const ZYNString& name, Persistence persistence) : _name(name), _persistence(persistence) {}

ZYNCmdSeparator::ZYNCmdSeparator(const ZYNString& name, Persistence persistence) : ZYNCmdAccess(name, persistence) {}
