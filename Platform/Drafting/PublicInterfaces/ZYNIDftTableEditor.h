// The editor of a drafting table: the range of cells it designates and
// whether it is editing.
#pragma once

#include "ZYNListValZYNBoolean.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDftTableEditor;

class ZYNIDftTableEditor : public ZYNReservedSlots<ZYNBaseUnknown, 5> {
  ZYN_INTERFACE(ZYNIDftTableEditor, ZYNBaseUnknown)
 public:
  // 6th operation: the designated range, rows and columns counted from 1.
  virtual HRESULT GetSelectedRange(int& firstRow, int& firstColumn, int& lastRow, int& lastColumn) = 0;
  virtual HRESULT ReservedOperation7() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  // 9th operation: true while the table is being edited.
  virtual ZYNBoolean IsEditing() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftTableEditor);
