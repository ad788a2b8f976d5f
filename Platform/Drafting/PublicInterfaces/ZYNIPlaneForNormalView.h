// The plane that a normal view of an object looks at.
#pragma once

#include "ZYNMathPlane.h"

extern const IID IID_ZYNIPlaneForNormalView;

class ZYNIPlaneForNormalView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIPlaneForNormalView, ZYNBaseUnknown)
 public:
  virtual void GetOriginAndNormal(ZYNMathPoint& origin, ZYNMathVector& normal) = 0;
  virtual void GetPlane(ZYNMathPlane& plane) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIPlaneForNormalView);
