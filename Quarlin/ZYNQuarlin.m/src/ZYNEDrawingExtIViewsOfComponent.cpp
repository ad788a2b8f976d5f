/*
 * Collects the views for a drawing or layout by asking its sheets in turn and merging their
 * answers into one list without repeats.
 */
#include "ZYNIDrawing.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlViewsOfComponentBase.h"

ZYNQRL_DATA_EXTENSION(ZYNEDrawingExtIViewsOfComponent, ZYNIDbsViewsOfComponent, "DrwDrawing", "Layout2DL")

// A drawing answers the union of its sheets' answers; a failing sheet is
// reported and skipped.
HRESULT ZYNEDrawingExtIViewsOfComponent::Gather(int list, ZYNListValZYNBaseUnknown_var& views,
                                                const ZYNDbsViewsOfComponentFilter* filter) {
  ZYNIDrawing_var drawing = ZYNQRL_QUERY(ZYNIDrawing, GetImpl());
  if (!drawing) return E_UNEXPECTED;
  ZYNListValZYNISpecObject_var sheets = drawing->GetSheetList();
  // A drawing without sheets is treated as an error and not as an empty answer.
  if (sheets.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (int i = 1; i <= sheets.Size(); ++i)
    if (FAILED(AppendMemberViews(sheets[i].get(), list, views, filter))) ZYNQRL_ASSERT_FALSE();
  // Two sheets may answer the same view: A, B from one and B, C from the next leave B only once.
  views.RemoveDuplicates();
  return S_OK;
}
