// The views that a drawing, a sheet or a view is made of.
#pragma once

#include "ZYNDbsViewsOfComponentFilter.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIDbsViewsOfComponent;

class ZYNIDbsViewsOfComponent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsViewsOfComponent, ZYNBaseUnknown)
 public:
  // Each appends the views of its list to `views` (never clears it); a null
  // filter accepts every view and sheet.
  virtual HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) = 0;
  virtual HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) = 0;
  virtual HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) = 0;
  virtual HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) = 0;
  virtual int IsViewsOfComponentProvider() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsViewsOfComponent);
