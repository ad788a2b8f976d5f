/*
 * Decides from a view's clipping, type and sibling views whether it counts as a detail view or may
 * carry a new callout. The detail test answers 1 or 0, while the callout test answers with an
 * HRESULT whose S_FALSE means no, so its callers must compare with S_OK rather than use SUCCEEDED.
 */
#include "ZYNQrlCalloutTools.h"

#include "ZYNI2DLClipping.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDifCapture.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"

namespace {

struct TypeRange {
  int first;
  int last;
};

// View types that may carry a new callout.
constexpr TypeRange kCalloutViewTypes[] = {{1, 10}, {16, 16}};
constexpr TypeRange kCalloutCaptureTypes[] = {{1, 11}, {17, 18}};

// Both bounds are inclusive: among the view ranges, 10 and 16 give S_OK while 11 gives S_FALSE.
template <std::size_t N>
HRESULT InRanges(int type, const TypeRange (&ranges)[N]) {
  for (const TypeRange& r : ranges)
    if (type >= r.first && type <= r.last) return S_OK;
  return S_FALSE;
}

// Clipping types of a view clipped as a detail.
bool IsDetailClipping(int type) { return type == 2 || type == 3; }

}  // namespace

unsigned char ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(const ZYNBaseUnknown_var& view) {
  ZYNI2DLClipping_var clipping = view;
  if (!clipping) return 0;
  int type = 0;
  clipping->GetClippingType(type);
  if (!IsDetailClipping(type)) return 0;
  ZYNIDbsViewsOfComponent_var component = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, view.get());
  if (!component) return 0;
  ZYNListValZYNBaseUnknown_var views;
  if (FAILED(component->GetViewList2(views, nullptr))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  // A detail clipping is not enough: a component listing two views gives 0.
  return views.Size() == 1 ? 1 : 0;
}

HRESULT ZYNQrlCalloutTools::IsViewTypeValidToCreateCallout(const ZYNBaseUnknown_var& object) {
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (ZYNIView_var view = object) return InRanges(view->GetViewType(), kCalloutViewTypes);
  if (ZYNIDifCapture_var capture = object) return InRanges(capture->GetViewType(), kCalloutCaptureTypes);
  return E_FAIL;
}
