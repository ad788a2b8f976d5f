// Locks of edition of annotations and of table cells, the table editor's
// designated range and the platform's loop limit over cells.
#pragma once

#include "SimGuard.h"

#include <string>

#include "SimObject.h"
#include "ZYNIAnnLockAccess.h"
#include "ZYNIDftTableEditor.h"

namespace sim::drafting {

class AnnLockFacet : public ZYNIAnnLockAccess {
 public:
  HRESULT IsEditionLocked(ZYNBoolean& lockedOut) override;
  // The lock changes only when `setAnswer` is a success.
  HRESULT SetEditionLocked(ZYNBoolean newLocked) override;
  ZYNBoolean locked = 0;
  HRESULT readAnswer = S_OK;  // a failure leaves the out-value alone
  HRESULT setAnswer = S_OK;
  int reads = 0;
  int sets = 0;
};

class TableEditorFacet : public ZYNIDftTableEditor {
 public:
  HRESULT GetSelectedRange(int& firstRowOut, int& firstColumnOut, int& lastRowOut, int& lastColumnOut) override;
  ZYNBoolean IsEditing() override { return editing; }
  int firstRow = 1, firstColumn = 1, lastRow = 1, lastColumn = 1;
  HRESULT rangeAnswer = S_OK;  // a failure gives no range
  ZYNBoolean editing = 1;
};

// A table ("DrwTable") of rows x columns cells, each a text ("DrwText")
// answering ZYNIAnnLockAccess, unlocked; its editor is editing and
// designates every cell.
Object* AddLockableTable(Object& view, const std::string& name, int rows, int columns);
// The lock of a cell of such a table (rows and columns from 1), or null.
AnnLockFacet* CellLock(Object& table, int row, int column);

// What ZYNDftTableToolBox::GetCellsMaxNumberToLoop answers (1000 after a
// reset).
void SetCellsMaxNumberToLoop(int limit);

}  // namespace sim::drafting
