#include "ZYNIDftSheetViews.h"
#include "ZYNISheet.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlViewsOfComponentBase.h"

ZYNQRL_DATA_EXTENSION(ZYNESheetExtIViewsOfComponent, ZYNIDbsViewsOfComponent, "Sheet", "Sheet2DL")

namespace {
// List k of a sheet gathers over list k of the platform's sheet views.
HRESULT SheetList(ZYNIDftSheetViews* sheet, int list, ZYNListValZYNBaseUnknown_var& views) {
  using Operation = HRESULT (ZYNIDftSheetViews::*)(ZYNListValZYNBaseUnknown_var&);
  static constexpr Operation operations[] = {&ZYNIDftSheetViews::GetViewList1, &ZYNIDftSheetViews::GetViewList2,
                                             &ZYNIDftSheetViews::GetViewList3, &ZYNIDftSheetViews::GetViewList4};
  if (list < 1 || list > 4) return E_UNEXPECTED;
  return (sheet->*operations[list - 1])(views);
}
}  // namespace

// A sheet answers the union of its views' answers over the matching list of
// the platform's sheet views; the first failing view ends the gathering.
HRESULT ZYNESheetExtIViewsOfComponent::Gather(int list, ZYNListValZYNBaseUnknown_var& views,
                                              const ZYNDbsViewsOfComponentFilter* filter) {
  if (filter && filter->ExcludeDetails) {
    ZYNISheet_var sheet = ZYNQRL_QUERY(ZYNISheet, GetImpl());
    if (!sheet) return E_UNEXPECTED;
    bool isDetail = false;
    sheet->IsDetail(isDetail);
    if (isDetail) return S_OK;
  }
  ZYNIDftSheetViews_var sheetViews = ZYNQRL_QUERY(ZYNIDftSheetViews, GetImpl());
  if (!sheetViews) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var members;
  if (FAILED(SheetList(sheetViews, list, members))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (int i = 1; i <= members.Size(); ++i) {
    if (FAILED(AppendMemberViews(members[i].get(), list, views, filter))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  views.RemoveDuplicates();
  return S_OK;
}
