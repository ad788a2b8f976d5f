#include "ZYNEDrwWkbAfrCtxBars.h"

#include "ZYNQrlRegistration.h"

// One bar: its record on its late type, its constructor flags (model,
// templates, second), its factory and its entry in the dictionary.
#define ZYNQRL_WORKBENCH_BAR(Cls, LateType, Model, Templates, Second)                                         \
  ZYN_IMPLEMENT_CLASS(Cls, ZYNMetaKind_DataExtension, ZYNAdapterAfrCtxBar::MetaObject(), LateType, "Quarlin") \
  Cls::Cls() : ZYNEDrwWkAfrCtxBarCommandDescription(Model, Templates, Second) {}                              \
  Cls::~Cls() = default;                                                                                      \
  ZYNBaseUnknown* CreateBOAZYNIAfrCtxBar##Cls() { return new Cls(); }                                         \
  ZYNQRL_REGISTRATION(ZYNQrlRegister##Cls) {                                                                  \
    ZYNFillDictionary(LateType, IID_ZYNIAfrCtxBar, &CreateBOAZYNIAfrCtxBar##Cls, Cls::MetaObject());          \
  }

ZYNQRL_WORKBENCH_BAR(ZYNEDrwMainWkbAfrCtxBar, "Drw_AfrCtxBar", 1, 0, 0)
ZYNQRL_WORKBENCH_BAR(ZYNEDrwDetailWkbAfrCtxBar, "ZYNDrwDetailWkb_AfrCtxBar", 0, 1, 0)
ZYNQRL_WORKBENCH_BAR(ZYNEDrwBackWkbAfrCtxBar, "DrwBG_AfrCtxBar", 0, 0, 1)
