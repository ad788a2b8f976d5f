/*
 * Reads a view's type through ZYNIView; an object without that interface fails and leaves type
 * unchanged.
 */
#include "ZYNDfsPrivateSpecToolbox.h"

HRESULT ZYNDfsPrivateSpecToolbox::GetCreationViewType(ZYNBaseUnknown* view, ZYNDrwViewType& type) {
  ZYNIView_var asView(view);
  if (!asView) return E_FAIL;
  type = asView->GetViewType();
  return S_OK;
}
