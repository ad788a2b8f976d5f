// The model of a dimension system: what kind of system it is.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathPlane.h"

// Numbers of the platform's system types: 1 a chain, 2 and 3 dimensions that
// share one reference element (3 for cumulated dimensions).
using ZYNDrwDimSystemType = int;

extern const IID IID_ZYNIDrwDimSystemMdl;

class ZYNIDrwDimSystemMdl : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimSystemMdl, ZYNBaseUnknown)
 public:
  // The dimension type of the system's dimensions.
  virtual HRESULT GetDimensionType(int& type) = 0;
  virtual HRESULT GetSystemType(ZYNDrwDimSystemType& type) = 0;
  // The reference element that the dimensions share and its point; the two
  // integers are the platform's.
  virtual HRESULT GetReference(ZYNBaseUnknown_var& reference, ZYNMathPoint2D& point, int, int) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimSystemMdl);
