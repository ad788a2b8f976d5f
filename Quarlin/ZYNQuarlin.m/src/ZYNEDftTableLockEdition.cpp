/*
 * Reads and sets the edition lock for the cells selected in a table. ReadRange checks the
 * selection against the table, then ForEachCellLock hands the lock of each cell's text to a small
 * function supplied by the reading or the setting method. Reading stops at the first difference,
 * while setting goes through the whole range. Registration adds a condition that the table's
 * editor is in use.
 */
#include "ZYNEDftTableLockEdition.h"

#include <cstdint>

#include "ZYNDftTableToolBox.h"
#include "ZYNIAnnLockAccess.h"
#include "ZYNIDftTableEditor.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwText.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
const char* const g_lateTypes[] = {"DrwTable", "ZYNTPSTable", nullptr};

// The multi-selection status "the values differ".
constexpr HRESULT kValuesDiffer = 0x00040202;

struct CellRange {
  int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  std::int64_t CellCount() const {
    return (static_cast<std::int64_t>(lastColumn) - firstColumn + 1) *
           (static_cast<std::int64_t>(lastRow) - firstRow + 1);
  }
};

// The table and the range its editor designates, checked against the
// table's size.
HRESULT ReadRange(ZYNBaseUnknown* object, ZYNIDrwTable_var& table, CellRange& range) {
  // The caller's table may already be set when a later step fails, so only S_OK makes both table
  // and range usable.
  table = ZYNQRL_QUERY(ZYNIDrwTable, object);
  if (!table) return E_UNEXPECTED;
  int rows = 0;
  int columns = 0;
  if (FAILED(table->GetNbOfRows(rows)) || FAILED(table->GetNbOfColumns(columns))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDftTableEditor_var editor = ZYNQRL_QUERY(ZYNIDftTableEditor, object);
  if (!editor) return E_UNEXPECTED;
  if (FAILED(editor->GetSelectedRange(range.firstRow, range.firstColumn, range.lastRow, range.lastColumn))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // These tests ensure at least one cell and no index outside the table, which CellCount and the
  // loops rely on.
  if (range.firstRow < 1 || range.firstRow > range.lastRow || range.lastRow > rows || range.firstColumn < 1 ||
      range.firstColumn > range.lastColumn || range.lastColumn > columns) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// The lock of a cell's text; null, after the assertion, when the cell cannot
// be read or its text has no lock.
ZYNIAnnLockAccess_var CellLock(ZYNIDrwTable& table, int row, int column) {
  void* text = nullptr;
  // The cell is asked for its text interface; the result arrives as an untyped pointer and has to
  // be cast to that same interface.
  if (FAILED(table.GetCellObject(row, column, ZYNIDrwText::ClassId(), &text))) {
    ZYNQRL_ASSERT_FALSE();
    return nullptr;
  }
  ZYNIDrwText_var held;
  held.Attach(static_cast<ZYNIDrwText*>(text));
  return ZYNQRL_QUERY(ZYNIAnnLockAccess, held.get());
}

// Visits the cells of the range row by row; `visit` answers false to stop.
template <class Visit>
void ForEachCellLock(ZYNIDrwTable& table, const CellRange& range, Visit visit) {
  for (int row = range.firstRow; row <= range.lastRow; ++row)
    for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
      ZYNIAnnLockAccess_var lock = CellLock(table, row, column);
      // A cell without a lock is passed over and does not end the visit.
      if (lock && !visit(*lock)) return;
    }
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEDftTableLockEdition, ZYNMetaKind_DataExtension,
                    ZYNInterfaceMeta(ZYNIQrlLockEdition::InterfaceName(), ZYNIQrlLockEdition::ClassId()),
                    g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIQrlLockEditionZYNEDftTableLockEdition() { return new ZYNEDftTableLockEdition(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEDftTableLockEdition) {
  ZYNQrlRegisterExtension(ZYNEDftTableLockEdition::MetaObject(), ZYNIQrlLockEdition::ClassId(),
                          &CreateBOAZYNIQrlLockEditionZYNEDftTableLockEdition, g_lateTypes, nullptr, nullptr,
                          "ZYNDftTableLockEditionPreCond");
}

HRESULT ZYNEDftTableLockEdition::IsEditionLocked(ZYNBoolean& locked) {
  locked = 0;
  ZYNIDrwTable_var table;
  CellRange range;
  if (HRESULT hr = ReadRange(GetImpl(), table, range); hr != S_OK) return hr;
  // Above the limit the cells are not read at all. The caller gets the differing status, with
  // locked still 0.
  if (range.CellCount() > ZYNDftTableToolBox::GetCellsMaxNumberToLoop()) return kValuesDiffer;
  bool first = true;
  HRESULT answer = S_OK;
  ForEachCellLock(*table, range, [&](ZYNIAnnLockAccess& lock) {
    ZYNBoolean cell = 0;
    if (FAILED(lock.IsEditionLocked(cell))) {
      // An unreadable cell is reported and then ignored, so it neither sets the reference value
      // nor counts as a difference.
      ZYNQRL_ASSERT_FALSE();
      return true;
    }
    // The first lock that can be read becomes the reference for the rest. Cells reading 1, 1, 0
    // stop at the third, with the differing status and locked left at 1.
    if (first) {
      locked = cell;
      first = false;
      return true;
    }
    // Comparing with 0 on both sides treats any two nonzero values as equal.
    if ((cell != 0) == (locked != 0)) return true;
    answer = kValuesDiffer;
    return false;
  });
  return answer;
}

HRESULT ZYNEDftTableLockEdition::SetEditionLocked(ZYNBoolean locked) {
  ZYNIDrwTable_var table;
  CellRange range;
  // The cell limit used for reading does not apply here; the full selection is processed.
  if (HRESULT hr = ReadRange(GetImpl(), table, range); hr != S_OK) return hr;
  HRESULT answer = S_OK;
  ForEachCellLock(*table, range, [&](ZYNIAnnLockAccess& lock) {
    ZYNBoolean cell = 0;
    if (FAILED(lock.IsEditionLocked(cell))) return true;
    // A cell already in the wanted state is not written again.
    if ((cell != 0) == (locked != 0)) return true;
    // A cell that refuses must not be reported as set; the others are still
    // set.
    HRESULT set = lock.SetEditionLocked(locked);
    // Only the first refusal is kept. If the second and fourth of five cells refuse, the other
    // three are still handled and the second cell's status is returned.
    if (FAILED(set) && SUCCEEDED(answer)) answer = set;
    return true;
  });
  return answer;
}

// Both a missing editor and an editor that is not editing answer 0.
extern "C" int ZYNDftTableLockEditionPreCond(ZYNBaseUnknown* object) {
  ZYNIDftTableEditor_var editor = ZYNQRL_QUERY(ZYNIDftTableEditor, object);
  if (!editor) return 0;
  return editor->IsEditing() ? 1 : 0;
}
