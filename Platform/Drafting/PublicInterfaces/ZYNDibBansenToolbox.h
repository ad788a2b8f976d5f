// Services over 3D grids and their owners.
#pragma once

#include "ZYNIDibBansenOwner.h"
#include "ZYNMathPlane.h"

class ZYNDibBansenToolbox {
 public:
  // The extent a grid takes when it is sized automatically: the visualised
  // bounds of its owner (ZYNDfsBoundsToolbox::ComputeViewVisuBounds), corner
  // 1 the minimum. E_FAIL, the corners untouched, for a null owner or one
  // that shows nothing.
  static HRESULT GetBansenOwner2DBoxAuto(ZYNIDibBansenOwner* owner, ZYNMathPoint2D& corner1, ZYNMathPoint2D& corner2);

  ZYNDibBansenToolbox() = delete;
};
