// The visualisation filters of a 2D layout.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLVisuFilters;

class ZYNI2DLVisuFilters : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLVisuFilters, ZYNBaseUnknown)
 public:
  virtual HRESULT GetNbFilters(unsigned int& count) = 0;
  // Filters count from 1; E_FAIL and a null handle out of range.
  virtual HRESULT GetFilter(unsigned int index, ZYNBaseUnknown_var& filter) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLVisuFilters);
