/*
 * Decides whether a view belongs in its own answer to a request for the views of a component.
 * Gather applies the optional filter through IsAccepted and appends the object itself at most
 * once.
 */
#include "ZYNI2DDetail.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlViewsOfComponentBase.h"

ZYNQRL_DATA_EXTENSION(ZYNEViewExtIViewsOfComponent, ZYNIDbsViewsOfComponent, "View", "View2DL", "DrwDetail")

bool ZYNEViewExtIViewsOfComponent::IsAccepted(ZYNBaseUnknown* view, const ZYNDbsViewsOfComponentFilter* filter) {
  if (!view) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  if (!filter) return true;
  if (filter->ExcludeDetails && ZYNI2DDetail_var(view)) return false;
  // With no type exclusion set, the object is accepted without needing ZYNIView. Once one is set,
  // an object lacking that interface is rejected, since its type cannot be tested.
  if (!filter->ExcludeViewType13 && !filter->ExcludeViewType0 && !filter->ExcludeViewTypes12And14) return true;
  ZYNIView_var asView = ZYNQRL_QUERY(ZYNIView, view);
  if (!asView) return false;
  ZYNDrwViewType type = asView->GetViewType();
  if (filter->ExcludeViewTypes12And14 && (type == 12 || type == 14)) return false;
  if (filter->ExcludeViewType13 && type == 13) return false;
  if (filter->ExcludeViewType0 && type == 0) return false;
  return true;
}

// A view is its own answer in lists 1, 2 and 4, never in list 3.
HRESULT ZYNEViewExtIViewsOfComponent::Gather(int list, ZYNListValZYNBaseUnknown_var& views,
                                             const ZYNDbsViewsOfComponentFilter* filter) {
  if (list == 3) return S_OK;
  ZYNBaseUnknown* view = GetImpl();
  // A rejected view is not an error: the list is left alone and the result is still S_OK.
  if (IsAccepted(view, filter)) views.Append(ZYNBaseUnknown_var(view));
  return S_OK;
}
