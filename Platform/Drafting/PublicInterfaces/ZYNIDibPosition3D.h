// Where an object stands in 3D space: a capture instance on its plane.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDibPosition3D;

class ZYNIDibPosition3D : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibPosition3D, ZYNBaseUnknown)
 public:
  // 1: a new plane that the caller deletes (null when there is none).
  virtual HRESULT GetPlane(ZYNMathPlane*& plane) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibPosition3D);
