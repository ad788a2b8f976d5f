// "The user" of multi-lists: picks rows as a person would and fires the
// list's select notification. A read-only list (sensitivity 16 itself or
// through a parent) or a hidden one is refused, and so is a row outside the
// list: nothing changes and the call answers false.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "ZYNDlgMultiList.h"

namespace sim::dialog {
// Selects exactly these rows (none: clears the selection).
bool SelectRows(ZYNDlgMultiList* list, const std::vector<int>& rows);
}  // namespace sim::dialog
