// The place of a view on its sheet: origin, angle and scale.
#pragma once

#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDftViewPositioning;

class ZYNIDftViewPositioning : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftViewPositioning, ZYNBaseUnknown)
 public:
  // The sheet point where the view's origin lies.
  virtual HRESULT GetViewOrigin(ZYNMathPoint2D& origin) = 0;
  // The angle of the view on the sheet, in radians, counter-clockwise.
  virtual HRESULT GetViewAngle(double& angle) = 0;
  // Sheet length per view length.
  virtual HRESULT GetViewScale(double& scale) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftViewPositioning);
