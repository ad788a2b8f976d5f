/*
 * Answers whether a table may refresh its attribute display by asking its cells in turn. Outside
 * the excluded 2D layout case, the table says yes as soon as one cell does.
 */
#include "ZYNDrwTableContextualMenuInfos.h"

#include "ZYNIDrwTable.h"
#include "ZYNQrlAnswerRules.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNDrwTableContextualMenuInfos, ZYNIDftContextualMenuInfos, "DrwTable", "ZYNTPSTable")

namespace {
// Read once, while the library loads.
const bool g_refreshIn2DLayout = ZYNQrlReadRefreshIn2DLayoutFlag();
}  // namespace

HRESULT ZYNDrwTableContextualMenuInfos::AllowRefreshOfAttributeDisplay() {
  if (!g_refreshIn2DLayout && ZYNQrlIsIn2DLayoutContainer(GetImpl(), "DrwTable")) return S_FALSE;
  ZYNIDrwTable_var table = ZYNQRL_QUERY(ZYNIDrwTable, GetImpl());
  if (!table) return E_UNEXPECTED;
  int rows = 0, columns = 0;
  if (FAILED(table->GetNbOfRows(rows)) || FAILED(table->GetNbOfColumns(columns))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // A negative count asks no cell, as an empty table does.
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      ZYNBaseUnknown_var cell;
      // An unreadable cell is reported and skipped, so it cannot hide a later cell that says yes.
      if (FAILED(table->GetCellObject(row, column, cell))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      ZYNIDftContextualMenuInfos_var infos(cell.get());
      // Cells without this interface count as a no.
      if (infos && infos->AllowRefreshOfAttributeDisplay() == S_OK) return S_OK;
    }
  }
  // Reached when no cell agreed, which includes a table with no rows or no columns.
  return S_FALSE;
}
