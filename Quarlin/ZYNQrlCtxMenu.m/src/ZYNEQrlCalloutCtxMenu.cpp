/*
 * Builds the contextual menu of a callout from its resulting view and from the current selection.
 * Entries with the names managed here are removed first, then the selection is scanned for three
 * things: a resulting view to open, a view whose size and position can be reset, and a text-free
 * state to show as a switch. The menu gets a separator and the matching entries, or S_FALSE tells
 * the caller that none applies. Registration ties the class to its late type through a factory and
 * a TIE creator.
 */
#include "ZYNEQrlCalloutCtxMenu.h"

#include "ZYNCmdContainer.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNFrmEditor.h"
#include "ZYNI2DLayout.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCalloutMenuItems.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"
#include "ZYNQrlRegistration.h"

using namespace zyncalloutmenu;

namespace {
// The null pointer marks the end of the list, so new types go before it.
const char* const kLateTypes[] = {"AnnCallout", nullptr};

ZYNBaseUnknown* NewCalloutCtxMenu() { return new ZYNEQrlCalloutCtxMenu(); }

// Whether the callout has a resulting view, by an answer that agrees with
// itself; any other answer is reported and taken for none.
bool HasResultingView(ZYNBaseUnknown* callout) {
  ZYNBaseUnknown_var view;
  const HRESULT hr = ZYNQrlCmdAvailabilityToolbox::HasResultingView(callout, view);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  // The result and the view must tell the same story: S_OK with a view is yes, S_FALSE without one
  // is no. S_OK with a null view, for example, falls through to the assertion.
  if ((hr == S_OK && view) || (hr == S_FALSE && !view)) return view != nullptr;
  ZYNQRL_ASSERT_FALSE();
  return false;
}

// Whether the callout's resulting view lets its size and position be reset.
bool AllowsReset(ZYNBaseUnknown* callout) {
  ZYNBaseUnknown_var view;
  // Here a missing or contradictory answer simply means no reset, without an assertion.
  if (ZYNQrlCmdAvailabilityToolbox::HasResultingView(callout, view) != S_OK || !view) return false;
  ZYNIDftContextualMenuInfos_var infos(view.get());
  return infos && infos->AllowCalloutResetSizeAndPos() == S_OK;
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEQrlCalloutCtxMenu, ZYNMetaKind_CodeExtension, ZYNBaseUnknown::MetaObject(), "AnnCallout",
                    "Quarlin")

ZYNBaseUnknown* CreateTIEZYNIContextualMenuZYNEQrlCalloutCtxMenu(ZYNBaseUnknown* implementation) {
  return TIEZYNIContextualMenuZYNEQrlCalloutCtxMenu::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEQrlCalloutCtxMenu) {
  ZYNQrlRegisterExtension(ZYNEQrlCalloutCtxMenu::MetaObject(), IID_ZYNIContextualMenu, &NewCalloutCtxMenu, kLateTypes,
                          &CreateTIEZYNIContextualMenuZYNEQrlCalloutCtxMenu);
}

ZYNEQrlCalloutCtxMenu::ZYNEQrlCalloutCtxMenu() = default;
ZYNEQrlCalloutCtxMenu::~ZYNEQrlCalloutCtxMenu() = default;

HRESULT ZYNEQrlCalloutCtxMenu::GetContextualMenu(ZYNCmdContainer*& menu) {
  menu = GetMenuContainer();
  if (!menu) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Clearing comes before adding, so a container that already holds these entries does not show
  // them twice. "EditTranslation" is only removed; this method does not add it back.
  RemoveItems(*menu, {"EditTranslation", "ZYNDrwCalloutSep", "ZYN2DLCalloutResultingViewStr",
                      "ZYNDrwCalloutTextFreeCheckStr", "ZYN2DLResetSizePosCalloutStr"});

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const int size = selection->GetSize();
  ZYNBaseUnknown* callout = GetImpl();
  // The size test comes first, so the view is not looked up for an empty or multiple selection.
  const bool resultingView = size == 1 && HasResultingView(callout);

  // Undefined stands for no usable state; it must be the starting value, since the tests below
  // read it as a switch that is not to be shown.
  int textFree = kTextFreeUndefined;
  int resets = 0;
  for (int i = size; i >= 1; --i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // An element outside a 2D layout discards the text-free state gathered so far and adds no
    // reset.
    if (!path->FindElement(IID_ZYNI2DLayout)) {
      textFree = kTextFreeUndefined;
      continue;
    }
    if (AllowsReset(callout)) ++resets;
    path->InitToLeafElement();
    ZYNIAnnCalloutProperties_var properties(path->NextFatherElement());
    ReadTextFree(*path, properties.get(), textFree);
  }
  // This test stands before the separator, so a menu with nothing to offer does not receive a lone
  // separator.
  if (textFree == kTextFreeUndefined && !resultingView && resets < 1) return S_FALSE;

  AddSeparator(*menu, "ZYNDrwCalloutSep");
  if (resultingView) AddStarter(*menu, "ZYN2DLCalloutResultingViewStr", "ZYNDrwCalloutReframeHdr");
  if (resets >= 1) {
    // The helper wants the address of a ZYNCmdAccess pointer, and the address of a ZYNCmdContainer
    // pointer does not convert to that. The local copy supplies the right type and keeps the
    // caller's menu pointer out of the helper's reach.
    ZYNCmdAccess* root = menu;
    ZYNDrwCtxMenuServices::AddStarterTo(&root, "ZYN2DLResetSizePosCalloutStr", "ZYN2DLResetSizePosCalloutHdr", 1, 0);
  }
  if (textFree != kTextFreeUndefined) AddTextFreeItem(*menu, textFree);
  return S_OK;
}
