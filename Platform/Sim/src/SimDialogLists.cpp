/*
 * Selects rows in a multi-column list, refusing the whole request if the list is missing, hidden
 * or read-only, or a row is out of range.
 */
#include "SimDialogLists.h"

#include "SimDialogPage.h"

namespace sim::dialog {
bool SelectRows(ZYNDlgMultiList* list, const std::vector<int>& rows) {
  if (!list || IsReadOnly(list) || list->GetVisibility() == ZYNDlgHide) return false;
  for (int row : rows)
    if (row < 0 || row >= list->GetColumnItemCount(0)) return false;
  list->SetSelect(rows.data(), static_cast<int>(rows.size()), 1);
  return true;
}
}  // namespace sim::dialog
