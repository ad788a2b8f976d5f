// Bounds of the 3D visualisation of objects.
#pragma once

#include "ZYN3DBoundingSphere.h"
#include "ZYNBaseUnknown.h"

class ZYNQrlBoundsToolbox {
 public:
  // The sphere that bounds the object's visualised points (ZYNI3DVisuPoints),
  // in the object's coordinates: centred on the middle of their box, through
  // the farthest point. No point gives an empty sphere, a point that is not
  // finite an infinite one. E_FAIL, the sphere untouched, for a null object
  // or one that shows nothing in 3D.
  static HRESULT Get3DVisuObjectBoudingSphere(ZYNBaseUnknown* object, ZYN3DBoundingSphere& sphere);

  ZYNQrlBoundsToolbox() = delete;
};
