// A sheet of a drawing.
#pragma once

#include "ZYNIDrwSheetContents.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNISheet;

class ZYNISheet : public ZYNReservedSlots<ZYNBaseUnknown, 3> {
  ZYN_INTERFACE(ZYNISheet, ZYNBaseUnknown)
 public:
  // 4th operation: whether this is a detail sheet (the sheet of 2D details).
  virtual HRESULT IsDetail(bool& isDetail) = 0;
  // 5th operation: the sheet's main view, or null.
  virtual ZYNIView_var GetMainView() = 0;
  // The views of the sheet, in the sheet's order.
  virtual ZYNListValZYNISpecObject_var GetViewList() = 0;
  // The drawing that holds the sheet (a new reference), or null.
  virtual ZYNBaseUnknown* GetDrawing() = 0;
  // 8th operation: the sheet as a component handle.
  virtual ZYNBaseUnknown_var GetComponent() = 0;
  // 9th operation: the root of what the sheet holds besides its views, or null.
  virtual ZYNIDrwSheetContents_var GetContents() = 0;
  // 10th operation: the sheet's name.
  virtual ZYNUnicodeString GetName() = 0;
  // 11th operation: every view of the sheet, its two first (main and
  // background) included.
  virtual ZYNListValZYNISpecObject_var GetAllViews() = 0;
  // 12th operation: the sheet's scale.
  virtual HRESULT GetScale(double& scale) = 0;
  virtual HRESULT ReservedOperation13() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation14() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation15() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation16() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation17() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation18() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation19() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation20() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation21() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation22() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation23() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation24() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation25() { return E_NOTIMPL; }
  // 26th operation: non-zero when the sheet is its drawing's current sheet.
  virtual int IsActiveSheet() = 0;
};
ZYN_DECLARE_HANDLE(ZYNISheet);
