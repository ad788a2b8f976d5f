// A cartesian grid of a working support.
#pragma once

#include "ZYNBaseUnknown.h"

// Extents of a cartesian grid.
constexpr int ZYNGSMGridInfinite = 0;
constexpr int ZYNGSMGridFinite = 1;

extern const IID IID_ZYNIGSMCartesianGrid;

class ZYNIGSMCartesianGrid : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIGSMCartesianGrid, ZYNBaseUnknown)
 public:
  virtual int GetExtentKind() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIGSMCartesianGrid);
