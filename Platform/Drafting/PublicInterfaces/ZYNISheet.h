// A sheet of a drawing.
#pragma once

#include "ZYNISpecObject.h"

extern const IID IID_ZYNISheet;

class ZYNISheet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNISheet, ZYNBaseUnknown)
 public:
  // Whether this is a detail sheet (the sheet of 2D details).
  virtual HRESULT IsDetail(bool& isDetail) = 0;
  // The views of the sheet, in the sheet's order.
  virtual ZYNListValZYNISpecObject_var GetViewList() = 0;
  // True when the sheet is its drawing's current sheet.
  virtual bool IsActiveSheet() = 0;
  // The drawing that holds the sheet (a new reference), or null.
  virtual ZYNBaseUnknown* GetDrawing() = 0;
};
ZYN_DECLARE_HANDLE(ZYNISheet);
