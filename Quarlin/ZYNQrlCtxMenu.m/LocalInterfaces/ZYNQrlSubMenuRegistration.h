// Registration of the contextual sub-menu families: a code extension (kind 2)
// answering ZYNIContextualSubMenu itself, entered for its first late type and
// declared an extension of the further ones, with the factory
// CreateBOAZYNIContextualSubMenu<class>.
#pragma once

#include "ZYNIContextualSubMenu.h"
#include "ZYNQrlRegistration.h"

#define ZYNQRL_SUB_MENU(Cls, ...)                                                                                 \
  static const char* const Cls##_lateTypes[] = {__VA_ARGS__, nullptr};                                            \
  ZYN_IMPLEMENT_CLASS(Cls, ZYNMetaKind_CodeExtension,                                                             \
                      ZYNInterfaceMeta(ZYNIContextualSubMenu::InterfaceName(), ZYNIContextualSubMenu::ClassId()), \
                      Cls##_lateTypes[0], "Quarlin")                                                              \
  ZYNBaseUnknown* CreateBOAZYNIContextualSubMenu##Cls() { return new Cls(); }                                     \
  ZYNQRL_REGISTRATION(ZYNQrlRegister##Cls) {                                                                      \
    ZYNQrlRegisterExtension(Cls::MetaObject(), IID_ZYNIContextualSubMenu, &CreateBOAZYNIContextualSubMenu##Cls,   \
                            Cls##_lateTypes);                                                                     \
  }
