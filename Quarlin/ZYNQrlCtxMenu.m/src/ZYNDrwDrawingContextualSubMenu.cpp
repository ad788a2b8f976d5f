/*
 * Fills the sub-menu of a drawing when the drawing itself is the active object. The first items
 * depend on the drawing: its views decide on isolation, and its own menu-info interface decides on
 * upgrade, attribute refresh and text alignment. Only the sort item, added last, depends on the
 * current selection. Items are appended to _root, which is not cleared here.
 */
#include "ZYNDrwDrawingContextualSubMenu.h"

#include "ZYNDfuDSVToolbox.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDibView.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNIView.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"
#include "ZYNQrlServices.h"
#include "ZYNQrlSubMenuRegistration.h"

ZYNQRL_SUB_MENU(ZYNDrwDrawingContextualSubMenu, "DrwDrawing")

ZYNDrwDrawingContextualSubMenu::ZYNDrwDrawingContextualSubMenu() = default;
ZYNDrwDrawingContextualSubMenu::~ZYNDrwDrawingContextualSubMenu() = default;

namespace {
// True when some view of the drawing is generated from the 3D model and
// unlocked.
bool HasIsolableView(ZYNIDrawing* drawing) {
  ZYNListValZYNISpecObject_var sheets = drawing->GetSheetList();
  for (int i = 1; i <= sheets.Size(); ++i) {
    ZYNISheet_var sheet(sheets[i].get());
    if (!sheet) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    ZYNListValZYNISpecObject_var views = sheet->GetViewList();
    for (int j = 1; j <= views.Size(); ++j) {
      ZYNIView_var view(views[j].get());
      if (!view) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      // Locked unless the lock could be read: a failed read never offers
      // isolation.
      int locked = 1;
      // The status may have been changed by a call that then failed, so the locked value is set
      // again.
      if (FAILED(ZYNDfuDSVToolbox::GetLockStatus(ZYNIDibView_var(view.get()), locked, 0))) locked = 1;
      // One such view is enough, so the search ends without visiting the remaining sheets.
      if (view->IsGenerated() == S_OK && locked == 0) return true;
    }
  }
  return false;
}
}  // namespace

HRESULT ZYNDrwDrawingContextualSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) {
  ZYNIDrawing_var drawing(GetImpl());
  if (!drawing) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // An active object other than this drawing gets a failure and no items.
  if (drawing->IsEqual(uiActive.get()) != 1) return E_FAIL;

  const bool isolate = HasIsolableView(drawing.get());
  // Obtained before the first item is added, so a missing interface returns an error without
  // leaving a partly filled menu.
  ZYNIDftContextualMenuInfos_var infos(GetImpl());
  if (!infos) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The drawing's own answers, not the selection's.
  if (isolate) ZYNDrwCtxMenuServices::AddStarterTo(&_root, "DrwIsolate", "DrwIsolate", 1, 0);
  if (infos->AllowUpgrade() == S_OK)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewGeometryUpgradeStr", "ZYNDrwUpgradeHdr", 1, 0);
  if (infos->AllowRefreshOfAttributeDisplay() == S_OK)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  if (infos->AllowViewTextAlignment() == S_OK && ZYNQrlServices::IsStandardVersionCompatibleForViewText(GetImpl()))
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwViewViewTextAlignStdStr", "ZYNDrwViewViewTextAlignStdHdr", 1, 0);

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  // Still a success, because the items added above do not need a selection.
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return S_OK;
  }
  if (selection->GetSize() < 1) return S_OK;
  ZYNListValZYNBaseUnknown_var leaves;
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Walks a copy, so the cursor of the path held by the selection does not move.
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    leaves.Append(ZYNBaseUnknown_var(walk.NextFatherElement()));
  }
  // Asked once for all leaves together, since the answer concerns the set rather than a single
  // object.
  if (ZYNQrlCmdAvailabilityToolbox::ZYNDbcSortObjectCommandAvailable(leaves) == S_OK)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwSortStr", "ZYNDrwSortHdr", 1, 0);
  return S_OK;
}
