/*
 * Builds the context menu for sheets selected in a drawing. FillContextualSubMenu checks the
 * active object and its own implementation object, walks the editor's selection once to gather a
 * count, lists and flags, and only then adds items to _root, so a failed return leaves _root
 * untouched. The gathered answers, the checks of ZYNQrlCmdAvailabilityToolbox and the kind of
 * sheet behind the menu decide which items appear.
 */
#include "ZYNESheetContextualSubMenu.h"

#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNFrmEditor.h"
#include "ZYNI2DLSheet.h"
#include "ZYNIDft2DPrintArea.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"
#include "ZYNQrlServices.h"
#include "ZYNQrlSubMenuRegistration.h"

// One class serves both kinds, so FillContextualSubMenu has to ask for ZYNI2DLSheet to know
// whether the layout-only item can apply.
ZYNQRL_SUB_MENU(ZYNESheetContextualSubMenu, "Sheet", "Sheet2DL")

ZYNESheetContextualSubMenu::ZYNESheetContextualSubMenu() = default;
ZYNESheetContextualSubMenu::~ZYNESheetContextualSubMenu() = default;

HRESULT ZYNESheetContextualSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) {
  if (!uiActive) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // An active object that is not a drawing is no error: the method succeeds and adds nothing.
  if (!ZYNIDrawing_var(uiActive.get())) return S_OK;
  ZYNISheet_var ownSheet(GetImpl());
  if (!ownSheet) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const bool layoutSheet = static_cast<bool>(ZYNI2DLSheet_var(GetImpl()));

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_FAIL;
  }
  const int size = selection->GetSize();
  if (size < 1) return E_FAIL;

  // Stays true until a sheet reports an inactive print area. A sheet without a print area, or one
  // whose state cannot be read, does not change it.
  bool allActive = true;
  int sheetCount = 0;
  ZYNISheet_var firstSheet;
  ZYNListValZYNISpecObject_var sheets;
  ZYNDrwSubMenuFlag upgrade, refresh, alignment;
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    // A skipped path still counts in size but not in sheetCount, so the menu is refused after the
    // loop: 3 elements with 1 null path give 2 against 3 and E_FAIL.
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // The walk moves a position inside the path, so it runs on a copy and leaves the selection's
    // own path as it was.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNBaseUnknown* leaf = walk.NextFatherElement();
    ZYNISheet_var sheet(leaf);
    if (!sheet) continue;
    ++sheetCount;
    sheets.Append(ZYNISpecObject_var(leaf));
    if (!firstSheet) firstSheet = sheet;
    ZYNIDft2DPrintArea_var printArea(leaf);
    if (printArea) {
      unsigned char active = 0;
      if (SUCCEEDED(printArea->GetActivationState(active)) && active == 0) allActive = false;
    }
    ZYNIDftContextualMenuInfos_var infos(leaf);
    if (infos) {
      upgrade.Ask([&] { return infos->AllowUpgrade(); });
      refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
      alignment.Ask([&] { return infos->AllowViewTextAlignment(); });
    }
  }
  // A selection mixing sheets with other objects has no sheet sub-menu.
  if (sheetCount != size) return E_FAIL;

  ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYN2DLForcePickModeStr", "DrwForcePick", 1, 0);
  if (upgrade.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewGeometryUpgradeStr", "ZYNDrwUpgradeHdr", 1, 0);
  if (refresh.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  // Added as sibling: when the container becomes the chain's root, the items
  // after it still belong to the top level, not inside the container.
  ZYNCmdAccess* container = ZYNDrwCtxMenuServices::AddContainerTo(&_root, "ZYNDrwPrintAreaSnu", 1);
  if (container) {
    // The two print area items go into the container, not into _root. With one active and one
    // inactive sheet allActive is false, so the item carries the activation command.
    ZYNDrwCtxMenuServices::AddStarterTo(&container, "ZYNDrwActivOrDeactivPrintAreaStr",
                                        allActive ? "ZYNDrwDeactivatePrintAreaHdr" : "ZYNDrwActivatePrintAreaHdr", 1,
                                        0);
    // Visualizing needs exactly one sheet, which must be the active one and have no inactive print
    // area; otherwise the item is still added, but with 0 instead of 1.
    const bool visualize = sheetCount == 1 && firstSheet && firstSheet->IsActiveSheet() != 0 && allActive;
    ZYNDrwCtxMenuServices::AddStarterTo(&container, "ZYNDrwVisualizePrintAreaStr", "ZYNDrwVisualizePrintAreaHdr",
                                        visualize ? 1 : 0, 0);
  }
  if (alignment.IsSet() && ZYNQrlServices::IsStandardVersionCompatibleForViewText(GetImpl()))
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewViewTextAlignStdStr", "ZYNDrwViewViewTextAlignStdHdr", 1, 1);
  if (ZYNQrlCmdAvailabilityToolbox::ZYNDbcReorderObjectCommandAvailable(sheets) == S_OK)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwReorderSheetStr", "ZYNDrwReorderObjectHdr", 1, 1);
  ZYNListValZYNBaseUnknown_var sortable = ZYNQrlCmdAvailabilityToolbox::ConvertToZYNBaseUnknown_varList(sheets);
  if (ZYNQrlCmdAvailabilityToolbox::ZYNDbcSortObjectCommandAvailable(sortable) == S_OK)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwSortStr", "ZYNDrwSortHdr", 1, 1);
  // The layout test comes first, so the selection is examined for this item only when the menu
  // belongs to a layout sheet.
  if (layoutSheet && IsCSOValidForIsolateUseEdge())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYN2DLIsolateUseEdgeStr", "ZYN2DLIsolateUseEdgeHdr", 1, 1);
  return S_OK;
}
