// A 3D grid: a working support made of three planar supports.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIGSM3DFurtiveGrid;

class ZYNIGSM3DFurtiveGrid : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGSM3DFurtiveGrid, ZYNBaseUnknown)
 public:
  // The object that marks the grid (null for a grid without a marker).
  virtual HRESULT GetMarker(ZYNBaseUnknown_var& marker) = 0;
  // The planar support of index 1 to 3.
  virtual HRESULT GetPlane(ZYNBaseUnknown_var& plane, int index) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGSM3DFurtiveGrid);
