/*
 * Simulates a table whose cells can each be locked against editing, with preset answers for lock
 * reads, lock writes and the selected range. AddLockableTable gives every cell a text with its own
 * AnnLockFacet, and CellLock finds that facet again by row and column.
 */
#include "SimTableLock.h"

#include "SimAnnotations.h"
#include "SimDraftingAvailability.h"
#include "ZYNIDrwText.h"

namespace sim::drafting {

// Failed reads are counted too, but leave lockedOut untouched.
HRESULT AnnLockFacet::IsEditionLocked(ZYNBoolean& lockedOut) {
  ++reads;
  if (FAILED(readAnswer)) return readAnswer;
  lockedOut = locked;
  return readAnswer;
}

HRESULT AnnLockFacet::SetEditionLocked(ZYNBoolean newLocked) {
  ++sets;
  if (SUCCEEDED(setAnswer)) locked = newLocked;
  return setAnswer;
}

HRESULT TableEditorFacet::GetSelectedRange(int& firstRowOut, int& firstColumnOut, int& lastRowOut, int& lastColumnOut) {
  if (FAILED(rangeAnswer)) return rangeAnswer;
  firstRowOut = firstRow;
  firstColumnOut = firstColumn;
  lastRowOut = lastRow;
  lastColumnOut = lastColumn;
  return rangeAnswer;
}

Object* AddLockableTable(Object& view, const std::string& name, int rows, int columns) {
  Object* table = AddElement(view, name, "DrwTable");
  table->AddKind("DrwTable");
  table->Add<AnnotationFacet>();
  auto* cells = table->Add<TableFacet>();
  cells->rows = rows;
  cells->columns = columns;
  // Rows and columns count from 1, so CellLock(table, 1, 1) is the first cell.
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      Object* text = AddElement(*table, name + " cell", "DrwText");
      text->AddKind("DrwText");
      text->Add<Marker<ZYNIDrwText>>();
      text->Add<AnnLockFacet>();
      cells->SetCell(r, c, text);
    }
  auto* editor = table->Add<TableEditorFacet>();
  // The selection ends at the table's last cell until a caller changes it.
  editor->lastRow = rows;
  editor->lastColumn = columns;
  return table;
}

// Returns null for a missing table facet, a cell outside the table or a text without a lock.
AnnLockFacet* CellLock(Object& table, int row, int column) {
  auto* cells = table.Get<TableFacet>();
  if (!cells) return nullptr;
  auto it = cells->cells.find({row, column});
  if (it == cells->cells.end()) return nullptr;
  auto* text = dynamic_cast<Object*>(it->second.get());
  return text ? text->Get<AnnLockFacet>() : nullptr;
}

}  // namespace sim::drafting
