// What the stand-in's visualisation shows of a 3D object: its points, in the
// object's own coordinates.
#pragma once

#include "ZYNLists.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNI3DVisuPoints;

class ZYNI3DVisuPoints : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI3DVisuPoints, ZYNBaseUnknown)
 public:
  // Appends the points to `points`.
  virtual HRESULT GetVisuPoints(ZYNListVal<ZYNMathPoint>& points) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI3DVisuPoints);
