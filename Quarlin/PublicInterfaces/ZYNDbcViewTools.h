// The 3D data of a view box (origin and three edges) and the 2D data of the
// view that shows it (origin, width and height in view units). Outputs are
// written only on success.
#pragma once

#include "ZYNIDbiViewBox.h"
#include "ZYNIDibViewBox.h"

class ZYNDbcViewTools {
 public:
  // U and V span the principal view (horizontal, vertical), W its depth;
  // with the axis at the box's centre (mode 0) the origin is the corner
  // P - U/2 - V/2 + W/2, else the axis position itself.
  static HRESULT GetViewBox3DData(const ZYNIDibViewBox_var& box, ZYNMathPoint& origin, ZYNMathVector& u,
                                  ZYNMathVector& v, ZYNMathVector& w);
  static HRESULT GetViewBox3DData(const ZYNIDbiViewBox_var& box, ZYNMathPoint& origin, ZYNMathVector& u,
                                  ZYNMathVector& v, ZYNMathVector& w);
  // The view's position divided by its scale, moved back by half of the
  // width and height when the axis is at the centre; width |U|, height |V|.
  // E_UNEXPECTED for a scale not above the model's tolerance.
  static HRESULT GetViewBox2DData(const ZYNIDbiViewBox_var& box, const ZYNBaseUnknown_var& view, ZYNMathPoint2D& origin,
                                  double& width, double& height);

  ZYNDbcViewTools() = delete;
};
