/*
 * Builds the context menu of selected views. FillContextualSubMenu lets ZYNDrwSubMenuBegin set up
 * the scope, puts the same questions to the selected objects that belong to the active drawing and
 * answer ZYNIDftContextualMenuInfos, and then turns the collected flags and counts into items
 * under _root. Shared helpers add the reorder and display area groups, and an optional extension
 * on the implementation object comes last.
 */
#include "ZYNEViewContextualSubMenu.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDftCtxSubMenuExtend.h"
#include "ZYNIDftReorderableObject.h"
#include "ZYNIDrawing.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlServices.h"
#include "ZYNQrlSubMenuRegistration.h"
#include "ZYNSubMenuMultiViewDefault.h"

ZYNQRL_SUB_MENU(ZYNEViewContextualSubMenu, "View", "View2DL", "Section2DL", "SectionSubView2DL")

ZYNEViewContextualSubMenu::ZYNEViewContextualSubMenu() = default;
ZYNEViewContextualSubMenu::~ZYNEViewContextualSubMenu() = default;

HRESULT ZYNEViewContextualSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) {
  ZYNDrwSubMenuScope scope;
  HRESULT hr = ZYNDrwSubMenuBegin(uiActive.get(), __FILE__, scope);
  // A scope without a selection also ends here, returning hr as it stands, so the caller can see a
  // success code with no items added.
  if (FAILED(hr) || !scope.selection) return hr;

  ZYNDrwSubMenuFlag addViewText, alignment, forcePick, upgrade, refresh, removeArea;
  ZYNDrwSubMenuCount captureArea, editArea;
  ZYNListValZYNISpecObject_var reorderList;
  ZYNBaseUnknown_var firstView;
  for (int i = 1; i <= scope.selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(scope.selection->GetElement(i));
    // Unlike the sheet menu, this loop only leaves out elements it cannot use; the remaining ones
    // still decide the menu.
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Views of another drawing are not this menu's.
    if (scope.uiActivate->IsEqual(path->FindElement(IID_ZYNIDrawing)) != 1) continue;
    // The walk to the leaf moves a position inside the path, so a copy is used and the selection's
    // path stays unmoved.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNBaseUnknown* leaf = walk.NextFatherElement();
    ZYNIDftContextualMenuInfos_var infos(leaf);
    // An object that does not answer the interface has no say in the flags, and it enters neither
    // the reorder list nor firstView.
    if (!infos) continue;
    addViewText.Ask([&] { return infos->AllowAddViewText(); });
    alignment.Ask([&] { return infos->AllowViewTextAlignment(); });
    forcePick.Ask([&] { return infos->AllowForcePickMode(); });
    upgrade.Ask([&] { return infos->AllowUpgrade(); });
    refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
    captureArea.Ask([&] { return infos->AllowCaptureDisplayArea(); });
    editArea.Ask([&] { return infos->AllowEditDisplayArea(); });
    removeArea.Ask([&] { return infos->AllowRemoveDisplayArea(); });
    if (ZYNIDftReorderableObject_var(leaf)) reorderList.Append(ZYNISpecObject_var(leaf));
    // Keeps the first leaf that really is a view, since an object can answer the menu questions
    // without answering ZYNIView.
    if (!firstView && ZYNIView_var(leaf)) firstView = leaf;
  }

  // Added whatever the answers were; the flag is passed on as a value. The two items after it are
  // left out entirely when their flags are not set.
  ZYNDrwCtxMenuServices::AddStarterTo(&_root, "DrwForcePick", "DrwForcePick", forcePick.Byte(), 0);
  if (upgrade.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewGeometryUpgradeStr", "ZYNDrwUpgradeHdr", 1, 0);
  if (refresh.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);

  // The version check runs only when the alignment flag is set. The result is kept because it
  // decides both the separator and the item.
  const bool standardAlignment = alignment.IsSet() && ZYNQrlServices::IsStandardVersionCompatibleForViewText(GetImpl());
  // The platform's own sub-menu of an element shown in several views, for a
  // single selected object only.
  ZYNCmdStarter* multiView =
      scope.selection->GetSize() == 1 && firstView ? ZYNSubMenuMultiViewDefault::GetMenu(firstView) : nullptr;
  // The separator is added only if at least one of the three entries follows it, so the menu never
  // gets this separator with nothing of its group behind it.
  if (addViewText.IsSet() || standardAlignment || multiView) {
    ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "Separator1", 0);
    if (addViewText.IsSet())
      ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwAddViewTextStr", "ZYNDrwAddViewTextHdr", 1, 0);
    if (standardAlignment)
      ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewViewTextAlignStdStr", "ZYNDrwViewViewTextAlignStdHdr", 1,
                                          0);
    if (multiView) AddOnZYNCmdAccess(nullptr, multiView);
  }

  // Both helpers get the complete results of the loop, so they must stay after it. Their position
  // here also sets the order of the groups in the menu.
  ZYNDrwAddReorderGroup(&_root, reorderList, "ZYNDrwReorderViewStr");
  ZYNDrwAddDisplayAreaGroup(&_root, captureArea.Get(), editArea.Get(), removeArea.IsSet());

  // Other libraries add their items after the view's own.
  if (ZYNIDftCtxSubMenuExtend_var extension = GetImpl()) {
    // A failing extension is reported but does not fail the menu: the view's own items are already
    // in _root and S_OK is still returned.
    if (FAILED(extension->ExtendSubMenu(_root, scope.uiActivate.get())))
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "could not get gen context sub menu");
  }
  return S_OK;
}
