// The meta-class builders and introspection adapters of the fly-out items,
// and the symbol-name stripping their tooltips share.
#pragma once

#include "ZYNQrlDialogIntrospection.h"
#include "ZYNUnicodeString.h"

ZYNQRL_DECLARE_BUILDER(ZYNQrlFlyoutDataItemEngSymbSYPMetaClassBuilder)
ZYNQRL_DECLARE_BUILDER(ZYNQrlFlyoutDataItemFrameSYPMetaClassBuilder)
ZYNQRL_DECLARE_BUILDER(ZYNQrlFlyoutDataItemImageSYPMetaClassBuilder)

class ZYNQrlFlyoutDataItemEngSymbSYPIntro : public ZYNSYPIntrospectableAdapter {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemEngSymbSYPIntro)
};
ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlFlyoutDataItemEngSymbSYPIntro();

class ZYNQrlFlyoutDataItemFrameSYPIntro : public ZYNSYPIntrospectableAdapter {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemFrameSYPIntro)
};
ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlFlyoutDataItemFrameSYPIntro();

class ZYNQrlFlyoutDataItemImageSYPIntro : public ZYNSYPIntrospectableAdapter {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemImageSYPIntro)
};
ZYNBaseUnknown* CreateBOAZYNISYPIntrospectableZYNQrlFlyoutDataItemImageSYPIntro();

// A symbol name without the angle brackets at its ends: a leading "<" and a
// trailing ">" go.
ZYNUnicodeString ZYNQrlStripSymbolName(const ZYNUnicodeString& name);
// The symbol's tooltip from the engineering-symbol catalog, keyed by the
// stripped name; the stripped name itself when the catalog has no text.
ZYNUnicodeString ZYNQrlSymbolTooltip(const ZYNUnicodeString& stripped);

// Registers an item class by name and its adapter as the implementation of
// the introspection interface on the class's late type.
#define ZYNQRL_REGISTER_FLYOUT_ITEM(Item)                                                                           \
  ZYNQRL_REGISTRATION(ZYNQrlRegister##Item) {                                                                       \
    ZYNRegisterClassFactory(#Item, &fctCreate##Item);                                                               \
    const ZYNMetaClass* adapter = Item##SYPIntro::MetaObject();                                                     \
    ZYNFillDictionary(adapter->GetLateType(), IID_ZYNISYPIntrospectable,                                            \
                      &CreateBOAZYNISYPIntrospectable##Item##SYPIntro, adapter);                                    \
  }                                                                                                                 \
  ZYNBaseUnknown* CreateBOAZYNISYPIntrospectable##Item##SYPIntro() {                                                \
    return ToCreateBOA(nullptr, nullptr, Item##SYPIntro::MetaObject(), IID_ZYNISYPIntrospectable,                   \
                       []() -> ZYNBaseUnknown* { return new (std::nothrow) Item##SYPIntro(); });                    \
  }                                                                                                                 \
  ZYNBaseUnknown* fctCreate##Item() { return new (std::nothrow) Item(); }                                           \
  ZYNBaseUnknown* fctCreate##Item##SYPMetaClassBuilder() { return new (std::nothrow) Item##SYPMetaClassBuilder(); } \
  ZYNQRL_REGISTER_BUILDER(Item##SYPMetaClassBuilder)
