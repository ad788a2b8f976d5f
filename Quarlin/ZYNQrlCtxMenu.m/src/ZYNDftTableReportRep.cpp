/*
 * Follows a drawing table to its application object and from there to the report representation
 * behind it. A missing step gives a null handle, so callers test the result rather than an error
 * code.
 */
#include "ZYNDftTableReportRep.h"

#include "ZYNIReportTable.h"
#include "ZYNQrlAssertion.h"

namespace {
// The table sub-menu shares this service and reports under its name.
constexpr const char* kSource = "Quarlin/ZYNQrlCtxMenu.m/src/ZYNEDrwTableContextualSubMenu";
}  // namespace

ZYNIReportRep_var GetTableReportRep(const ZYNIDrwTableModel_var& table) {
  if (!table) {
    ZYNQrlAssertionFailed(ZYNQrlKindPointer, ZYNQrlDetailNullHandler, kSource, __LINE__);
    return ZYNIReportRep_var();
  }
  ZYNBaseUnknown_var application = table->GetApplicationObject();
  ZYNIReportTable_var reportTable(application.get());
  // A table whose application object is not a report table is an ordinary case: it returns null
  // without the assertion that a null table or a null representation raises.
  if (!reportTable) return ZYNIReportRep_var();
  ZYNIReportRep* rep = nullptr;
  reportTable->GetReportRep(rep);
  if (!rep) {
    ZYNQrlAssertionFailed(ZYNQrlKindPointer, ZYNQrlDetailNullHandler, kSource, __LINE__);
    return ZYNIReportRep_var();
  }
  ZYNIReportRep_var result;
  result.Attach(rep);
  return result;
}
