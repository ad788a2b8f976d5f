// Where an object's 2D coordinates stand in its father's: an origin, an
// angle and a scale (father = origin + scale * turn(angle) * own).
#pragma once

#include "ZYNMathPlane.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDibPosition2D;

class ZYNIDibPosition2D : public ZYNReservedSlots<ZYNBaseUnknown, 4> {
  ZYN_INTERFACE(ZYNIDibPosition2D, ZYNBaseUnknown)
 public:
  // 5th operation: writes the scale (left as it is on failure).
  virtual HRESULT GetScale(double& scale) = 0;
  // Read by the platform's coordinate converter.
  virtual HRESULT GetOrigin(ZYNMathPoint2D& origin) = 0;
  // In radians.
  virtual HRESULT GetAngle(double& angle) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibPosition2D);
