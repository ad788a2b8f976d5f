/*
 * Gives a wide range of drafting objects one contextual menu whose content depends on the current
 * workshop. The workshop name is turned into a late type, an object of that type is created, and
 * its ZYNIDftContextualMenu interface fills the container with the active object as context. The
 * steps must run in this order, because the filler needs both the container and the active object.
 * A failing filler is reported but does not withhold the menu.
 */
#include "ZYNEQrlFeatureCtxMenu.h"

#include "ZYNFrmContext.h"
#include "ZYNIContextualMenu.h"
#include "ZYNIDftContextualMenu.h"
#include "ZYNIUIActivate.h"
#include "ZYNOmyAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
constexpr const char* kSource = "Quarlin/ZYNQrlCtxMenu.m/src/ZYNEQrlFeatureCtxMenu";

// Annotations, then the further drafting types the menu is declared on.
const char* const kLateTypes[] = {"DrwAnnotation", "DrwLeader",     "AnnDimension", "DrwDimSystem", "DrwAreaFill",
                                  "DrwAxisLine",   "DrwCenterLine", "DrwPicture",   "DrwDrawing",   "Sheet",
                                  "View",          "DrwDetail",     "DrwCallout",   "ZYNDrwItem",   "ZYNEarlyGenPoint",
                                  nullptr};

ZYNBaseUnknown* NewFeatureCtxMenu() { return new ZYNEQrlFeatureCtxMenu(); }
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEQrlFeatureCtxMenu, ZYNMetaKind_CodeExtension, ZYNBaseUnknown::MetaObject(), "DrwAnnotation",
                    "Quarlin")

ZYNBaseUnknown* CreateTIEZYNIContextualMenuZYNEQrlFeatureCtxMenu(ZYNBaseUnknown* implementation) {
  return TIEZYNIContextualMenuZYNEQrlFeatureCtxMenu::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEQrlFeatureCtxMenu) {
  // The class is declared on "DrwAnnotation" alone, but this registration passes the whole list,
  // so a further type has to be added to kLateTypes.
  ZYNQrlRegisterExtension(ZYNEQrlFeatureCtxMenu::MetaObject(), IID_ZYNIContextualMenu, &NewFeatureCtxMenu, kLateTypes,
                          &CreateTIEZYNIContextualMenuZYNEQrlFeatureCtxMenu);
}

ZYNEQrlFeatureCtxMenu::ZYNEQrlFeatureCtxMenu() = default;
ZYNEQrlFeatureCtxMenu::~ZYNEQrlFeatureCtxMenu() = default;

HRESULT ZYNEQrlFeatureCtxMenu::GetContextualMenu(ZYNCmdContainer*& menu) {
  ZYNFrmContext* context = ZYNFrmContext::GetContext();
  if (!context) {
    __OmyAssertionFailed(kSource, __LINE__);
    return E_UNEXPECTED;
  }
  // Each workshop decides what its frame menu holds.
  ZYNString lateType = context->GetWorkshopName() + "_CtxMnu";
  ZYNIDftContextualMenu_var workshopMenu;
  {
    // In workshop "DRWFRAME" the name becomes "DRWFRAME_CtxMnu", one of those
    // ZYNEDrwWkContextualMenu is registered on.
    ZYNBaseUnknown* object = ZYNObject(lateType.c_str());
    workshopMenu = object;
    // The creation reference is given back only after the handler has taken its own; the other way
    // round, the object could be gone before its interface is asked for.
    if (object) object->Release();
  }
  // A workshop without a filler is an ordinary failure, returned without an assertion, unlike a
  // missing context or active object.
  if (!workshopMenu) return E_FAIL;

  ZYNPathElement uiActivePath = context->GetUIActivePath();
  // uiActivePath is a local object, so moving it to its leaf leaves the context's active path
  // alone.
  uiActivePath.InitToLeafElement();
  ZYNIUIActivate_var uiActive(uiActivePath.NextFatherElement());
  if (!uiActive) {
    __OmyAssertionFailed(kSource, __LINE__);
    return E_UNEXPECTED;
  }
  // The output is set only after the checks have passed; an earlier return leaves the caller's
  // pointer as it was.
  menu = GetMenuContainer();
  // The menu is shown with what the filler could add.
  if (FAILED(workshopMenu->AddContextualMenu(menu, uiActive.get()))) __OmyAssertionFailed(kSource, __LINE__);
  return S_OK;
}
