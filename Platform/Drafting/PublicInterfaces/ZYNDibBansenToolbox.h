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

  // The plane of a working support (or of the occurrence that stands for
  // one). E_FAIL, the plane untouched, for anything else or a support
  // without a plane.
  static HRESULT GetWosPlane(const ZYNBaseUnknown_var& support, ZYNMathPlane& plane);
  // Whether a grid on a support of plane `support` can be shown in a view of
  // plane `view`: the planes are parallel, their normals at most
  // kPlanesAngleTolerance radians apart (either way round). A plane without
  // a normal is compatible with none.
  static bool CheckPlanesCompatibility(const ZYNMathPlane& view, const ZYNMathPlane& support);
  static constexpr double kPlanesAngleTolerance = 1e-6;

  ZYNDibBansenToolbox() = delete;
};
