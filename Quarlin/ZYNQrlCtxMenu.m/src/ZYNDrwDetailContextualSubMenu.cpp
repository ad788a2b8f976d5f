/*
 * Fills the sub-menu for selected details and dittos. One pass over the selection puts the same
 * questions to each relevant leaf, gathers the answers in flags and counts, and sorts the leaves
 * into dittos and details. The items are then added to `_root` from those totals: a detail set or
 * a ditto set, followed by the groups common to both. Some commands stay visible but unavailable,
 * while others appear only when their flag is set.
 */
#include "ZYNDrwDetailContextualSubMenu.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DDitto.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlSubMenuRegistration.h"

ZYNQRL_SUB_MENU(ZYNDrwDetailContextualSubMenu, "DrwDetail")

ZYNDrwDetailContextualSubMenu::ZYNDrwDetailContextualSubMenu() = default;
ZYNDrwDetailContextualSubMenu::~ZYNDrwDetailContextualSubMenu() = default;

HRESULT ZYNDrwDetailContextualSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) {
  ZYNDrwSubMenuScope scope;
  HRESULT hr = ZYNDrwSubMenuBegin(uiActive.get(), __FILE__, scope);
  // A success code without a selection also ends here, and it is returned as it is with no item
  // added.
  if (FAILED(hr) || !scope.selection) return hr;

  ZYNDrwSubMenuFlag explode, expose, replace, replaceByRevision, forcePick, upgrade, refresh, removeArea;
  ZYNDrwSubMenuCount captureArea, editArea;
  ZYNListValZYNISpecObject_var details;
  int dittoCount = 0;
  for (int i = 1; i <= scope.selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(scope.selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Objects of another activation context are not this menu's.
    if (scope.uiActivate->IsEqual(path->FindElement(IID_ZYNIUIActivate)) != 1) continue;
    // The walk uses a copy because moving to the leaf repositions the path, and the original
    // belongs to the selection.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNBaseUnknown* leaf = walk.NextFatherElement();
    if (!leaf) continue;
    ZYNIDftContextualMenuInfos_var infos(leaf);
    // A leaf without these infos takes no part at all: it answers no question and counts neither
    // as a ditto nor as a detail.
    if (!infos) continue;
    explode.Ask([&] { return infos->IsExplodable(); });
    expose.Ask([&] { return infos->IsExposable(); });
    replace.Ask([&] { return infos->IsReferenceReplaceable(); });
    // A ditto's answer is S_OK with the byte left at 0 when the reference
    // may be replaced by its latest revision.
    replaceByRevision.Ask([&] {
      unsigned char replaceable = 0;
      HRESULT answer = infos->IsReferenceReplaceableByLatestRev(replaceable);
      // Folds the status and the byte into one answer: S_OK with 0 gives S_OK, while S_OK with 1
      // and any other status give S_FALSE, so the flag never sees a failure code from here.
      return answer == S_OK && replaceable == 0 ? S_OK : S_FALSE;
    });
    forcePick.Ask([&] { return infos->AllowForcePickMode(); });
    upgrade.Ask([&] { return infos->AllowUpgrade(); });
    refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
    captureArea.Ask([&] { return infos->AllowCaptureDisplayArea(); });
    editArea.Ask([&] { return infos->AllowEditDisplayArea(); });
    removeArea.Ask([&] { return infos->AllowRemoveDisplayArea(); });
    // The ditto test comes first, so a leaf that answers both interfaces counts as a ditto and is
    // not added to `details`.
    if (ZYNI2DDitto_var(leaf))
      ++dittoCount;
    else if (ZYNI2DDetail_var(leaf))
      details.Append(ZYNISpecObject_var(leaf));
  }
  // Leaves before the separator is added, so a selection with neither kind puts nothing in the
  // menu.
  if (dittoCount == 0 && details.Size() == 0) return S_OK;

  // When `_root` is empty the separator becomes its first item. Placement is decided by that first
  // item, so the starters below, though added with sibling 0, follow it at the top level.
  ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "Separator1", 0);
  // One detail is enough to choose this branch: two dittos and one detail get the detail commands.
  // The flags were asked of all three leaves, so the dittos' answers count here too.
  if (details.Size() > 0) {
    // Added whatever the answers were, with the flag's byte setting its availability; the upgrade
    // command below is left out entirely unless its flag is set.
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "DrwForcePick", "DrwForcePick", forcePick.Byte(), 0);
    if (upgrade.IsSet())
      ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewGeometryUpgradeStr", "ZYNDrwUpgradeHdr", 1, 0);
  } else {
    // Reached only when the kept leaves are all dittos. The four commands are added in any case,
    // each available or not according to its own flag.
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "DrwDittoExplode", "DrwDittoExplode", explode.Byte(), 0);
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwReplaceDetailByRevStr", "ZYNDrwReplaceDetailByRevHdr",
                                        replaceByRevision.Byte(), 0);
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwReplaceDetailHdr", "ZYNDrwReplaceDetailHdr", replace.Byte(), 0);
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "DrwDetailExpose", "DrwDetailExpose", expose.Byte(), 0);
  }
  if (refresh.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  // `details` is empty here when only dittos were selected. Both groups come last so that they end
  // the menu for either kind of selection.
  ZYNDrwAddReorderGroup(&_root, details, "ZYNDrwReorderViewStr");
  ZYNDrwAddDisplayAreaGroup(&_root, captureArea.Get(), editArea.Get(), removeArea.IsSet());
  return S_OK;
}
