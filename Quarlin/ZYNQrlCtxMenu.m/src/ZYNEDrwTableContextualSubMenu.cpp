/*
 * Fills the submenu of a drawing table from the current selection. A single pass over the selected
 * leaves gathers the refresh answers, the reports behind the tables and the number of design
 * tables. Those totals, compared with the size of the selection, decide which of refresh, report
 * editing and isolation are offered.
 */
#include "ZYNEDrwTableContextualSubMenu.h"

#include "ZYNDftTableReportRep.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwSubMenuGroups.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDesignTableAppExtn.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDrwTableModel.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlSubMenuRegistration.h"

ZYNQRL_SUB_MENU(ZYNEDrwTableContextualSubMenu, "DrwTable")

ZYNEDrwTableContextualSubMenu::ZYNEDrwTableContextualSubMenu() = default;
ZYNEDrwTableContextualSubMenu::~ZYNEDrwTableContextualSubMenu() = default;

HRESULT ZYNEDrwTableContextualSubMenu::FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) {
  // The active object is only checked for presence; the entries are worked out from the selection.
  if (!uiActive) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const int size = selection->GetSize();
  if (size < 1) return S_OK;

  ZYNDrwSubMenuFlag refresh;
  ZYNListValZYNBaseUnknown_var reports;
  int designTables = 0;
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNPathElement walk(*path);
    walk.InitToLeafElement();
    ZYNIDrwTableModel_var table(walk.NextFatherElement());
    if (!table) continue;
    ZYNIDftContextualMenuInfos_var infos(table.get());
    // Missing menu infos cost the table only its say in the refresh; its report and application
    // are still examined.
    if (infos) refresh.Ask([&] { return infos->AllowRefreshOfAttributeDisplay(); });
    ZYNIReportRep_var rep = GetTableReportRep(table);
    if (rep) reports.Append(ZYNBaseUnknown_var(rep.get()));
    ZYNBaseUnknown_var application = table->GetApplicationObject();
    if (ZYNIDesignTableAppExtn_var(application.get())) ++designTables;
  }
  // Tables sharing one report count it once.
  reports.RemoveDuplicates();
  // The count is taken after duplicates are removed, so it is a number of distinct reports, not of
  // tables.
  const int reportCount = reports.Size();
  if (!refresh.IsSet() && reportCount == 0 && designTables == 0) return S_OK;

  ZYNDrwCtxMenuServices::AddSeparatorTo(&_root, "ZYNDrwTableSubMenuSep", 0);
  if (refresh.IsSet())
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr", 1, 0);
  // Both tests are needed: two tables sharing one report also give a reportCount of 1, but size is
  // then 2.
  if (size == 1 && reportCount == 1)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDrwEditBOMStr", "ZYNDrwEditBOMHdr", 1, 0);
  // Isolation is offered when the two counts add up to the selection. One design table and two
  // tables with different reports give 1 + 2 = 3 for three elements; if those two share a report,
  // the sum is 2 and the entry is left out.
  if (size == designTables + reportCount)
    ZYNDrwCtxMenuServices::AddStarterTo(&_root, "ZYNDbcIsolateFromRefStr", "ZYNDbcIsolateFromRefHdr", 1, 0);
  return S_OK;
}
