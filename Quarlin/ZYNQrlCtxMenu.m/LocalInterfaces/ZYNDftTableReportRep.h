// The report behind a drafting table, for the menus of the module.
#pragma once

#include "ZYNIDrwTableModel.h"
#include "ZYNIReportRep.h"

// The report representation (a bill of material, ...) of the table's
// application object, or an empty handle when the table has none.
ZYNIReportRep_var GetTableReportRep(const ZYNIDrwTableModel_var& table);
