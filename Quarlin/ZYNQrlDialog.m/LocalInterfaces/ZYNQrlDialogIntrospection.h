// The meta-class builders and introspection adapters of the favourite
// combo's classes and of the edit header.
#pragma once

#include "ZYNSYPIntrospectableAdapter.h"
#include "ZYNSYPMetaClassBuilder.h"

// Pasting the class name after fctCreate ties each builder to its factory, and
// ZYNQRL_REGISTER_BUILDER relies on that spelling. The constructor and the factory are only
// declared, so each use needs both defined elsewhere.
#define ZYNQRL_DECLARE_BUILDER(Builder)           \
  class Builder : public ZYNSYPMetaClassBuilder { \
    ZYN_DECLARE_CLASS(Builder)                    \
   public:                                        \
    Builder();                                    \
  };                                              \
  ZYNBaseUnknown* fctCreate##Builder();

// No semicolon follows these uses, because the macro body already ends with one.
ZYNQRL_DECLARE_BUILDER(ZYNQrlVIDFavoriteComboLineSYPMetaClassBuilder)
ZYNQRL_DECLARE_BUILDER(ZYNQrlVIDFavoriteComboDataSYPMetaClassBuilder)
ZYNQRL_DECLARE_BUILDER(ZYNQrlVIDFavoriteComboSectionSYPMetaClassBuilder)
ZYNQRL_DECLARE_BUILDER(ZYNQrlVIDFavoriteComboSYPMetaClassBuilder)
ZYNQRL_DECLARE_BUILDER(ZYNQrlVIDEditHeaderSYPMetaClassBuilder)

class ZYNQrlVIDFavoriteComboDataSYPIntro : public ZYNSYPIntrospectableAdapter {
  // Nothing is overridden: the adapter takes its behaviour from the base and adds only its own
  // class declaration.
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteComboDataSYPIntro)
};
// Takes no argument, the same form as the creation functions that the fly-out items give to
// ZYNFillDictionary.
ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlVIDFavoriteComboDataSYPIntro();

class ZYNQrlVIDFavoriteComboSectionSYPIntro : public ZYNSYPIntrospectableAdapter {
  ZYN_DECLARE_CLASS(ZYNQrlVIDFavoriteComboSectionSYPIntro)
};
ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlVIDFavoriteComboSectionSYPIntro();

// Registers a builder's factory by its class name.
#define ZYNQRL_REGISTER_BUILDER(Builder) \
  ZYNQRL_REGISTRATION(ZYNQrlRegister##Builder) { ZYNRegisterClassFactory(#Builder, &fctCreate##Builder); }
