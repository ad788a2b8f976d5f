// Entries of the library's registration table and the macros that make them.
// Each entry is a function placed in the data section "zynqrl_reg"; the
// module object runs them all when the library is loaded.
#pragma once

#include "ZYNDictionary.h"

// Defines a registration function and enters it into the table.
#define ZYNQRL_REGISTRATION(Fn)                                                                    \
  static void Fn();                                                                                \
  [[gnu::used, gnu::section("zynqrl_reg")]] static const ZYNRegistrationFunction Fn##_entry = &Fn; \
  static void Fn()

// Enters an implementation class for its first late type and declares it an
// extension of the further ones (null-terminated list); with a forwarder
// factory the interface is answered through it, with a condition only for the
// objects it accepts. A condition given by name alone is the library's
// exported function of that name, which the object modeler looks up.
void ZYNQrlRegisterExtension(const ZYNMetaClass* meta, const IID& iid, ZYNFactory factory,
                             const char* const* lateTypes, ZYNTieFactory tie = nullptr,
                             ZYNImplementationCondition condition = nullptr, const char* conditionName = nullptr);

// Defines the meta-class (kind data extension, base the interface), the
// factory CreateBOA<interface><class> and the registration of an
// implementation class for the listed late types.
#define ZYNQRL_DATA_EXTENSION(Cls, Itf, ...)                                                                  \
  static const char* const Cls##_lateTypes[] = {__VA_ARGS__, nullptr};                                        \
  ZYN_IMPLEMENT_CLASS(Cls, ZYNMetaKind_DataExtension, ZYNInterfaceMeta(Itf::InterfaceName(), Itf::ClassId()), \
                      Cls##_lateTypes[0], "Quarlin")                                                          \
  ZYNBaseUnknown* CreateBOA##Itf##Cls() { return new Cls(); }                                                 \
  ZYNQRL_REGISTRATION(ZYNQrlRegister##Cls) {                                                                  \
    ZYNQrlRegisterExtension(Cls::MetaObject(), Itf::ClassId(), &CreateBOA##Itf##Cls, Cls##_lateTypes);        \
  }

// Declares one of the library's interfaces to the object modeler.
#define ZYNQRL_DECLARE_INTERFACE(Itf)                                                                   \
  ZYNQRL_REGISTRATION(ZYNQrlDeclare##Itf) {                                                             \
    ZYNDeclareInterface(Itf::InterfaceName(), Itf::ClassId(), "Quarlin", ZYNBaseUnknown::MetaObject()); \
  }

// Defines the meta-class of a plain class of the library.
#define ZYNQRL_IMPLEMENT_CLASS(Cls, BaseMeta) \
  ZYN_IMPLEMENT_CLASS(Cls, ZYNMetaKind_Class, BaseMeta, "ZYNNull", "Quarlin")
