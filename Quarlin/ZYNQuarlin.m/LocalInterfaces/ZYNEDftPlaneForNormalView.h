// The plane of a 2D-layout view, for the frame's normal view.
#pragma once

#include "ZYNIPlaneForNormalView.h"

class ZYNEDftPlaneForNormalView : public ZYNIPlaneForNormalView {
  ZYN_DECLARE_CLASS(ZYNEDftPlaneForNormalView)
 public:
  void GetOriginAndNormal(ZYNMathPoint& origin, ZYNMathVector& normal) override;
  // The view's support plane; left unchanged without a view context.
  void GetPlane(ZYNMathPlane& plane) override;
};

ZYNBaseUnknown* CreateBOAZYNIPlaneForNormalViewZYNEDftPlaneForNormalView();
