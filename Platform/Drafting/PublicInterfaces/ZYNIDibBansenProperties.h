// The properties of a 3D grid.
#pragma once

#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDibBansenProperties;

class ZYNIDibBansenProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibBansenProperties, ZYNBaseUnknown)
 public:
  // The two corners of the grid's extent, in the owner's view coordinates,
  // and how the size is chosen (0 as given; 1 and 2 sized automatically).
  virtual HRESULT GetGridSize(ZYNMathPoint2D& corner1, ZYNMathPoint2D& corner2, int& sizeMode) = 0;
  // How far the grid runs past its automatic extent, on every side.
  virtual HRESULT GetOverrun(double& overrun) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibBansenProperties);
