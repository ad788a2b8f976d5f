// A drafting table.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwTable;

class ZYNIDrwTable : public ZYNReservedSlots<ZYNBaseUnknown, 35> {
  ZYN_INTERFACE(ZYNIDrwTable, ZYNBaseUnknown)
 public:
  // 36th operation: the object of a cell (rows and columns counted from 1)
  // as the interface `iid`, a reference the caller releases; null with S_OK
  // for an empty cell, E_NOINTERFACE for an object without that interface.
  virtual HRESULT GetCellObject(int row, int column, const IID& iid, void** object) = 0;
  virtual HRESULT ReservedOperation37() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation38() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation39() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation40() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation41() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation42() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation43() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation44() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation45() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation46() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation47() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation48() { return E_NOTIMPL; }
  // 49th and 50th operations.
  virtual HRESULT GetNbOfRows(int& rows) = 0;
  virtual HRESULT GetNbOfColumns(int& columns) = 0;

  // The object of a cell as it is; null for an empty cell.
  HRESULT GetCellObject(int row, int column, ZYNBaseUnknown_var& object) {
    void* p = nullptr;
    HRESULT hr = GetCellObject(row, column, ZYNBaseUnknown::ClassId(), &p);
    if (SUCCEEDED(hr)) object.Attach(static_cast<ZYNBaseUnknown*>(p));
    return hr;
  }
};
ZYN_DECLARE_HANDLE(ZYNIDrwTable);
