// The four view lists of a sheet.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDftSheetViews;

class ZYNIDftSheetViews : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftSheetViews, ZYNBaseUnknown)
 public:
  // Each appends views of the sheet to the list.
  virtual HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var& views) = 0;
  virtual HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var& views) = 0;
  virtual HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var& views) = 0;
  virtual HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& views) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftSheetViews);
