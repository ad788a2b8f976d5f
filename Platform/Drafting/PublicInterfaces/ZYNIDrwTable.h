// A drafting table.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwTable;

class ZYNIDrwTable : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwTable, ZYNBaseUnknown)
 public:
  virtual HRESULT GetNbOfRows(int& rows) = 0;
  virtual HRESULT GetNbOfColumns(int& columns) = 0;
  // The object of a cell, rows and columns counted from 1; null for an empty
  // cell.
  virtual HRESULT GetCellObject(int row, int column, ZYNBaseUnknown_var& object) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwTable);
