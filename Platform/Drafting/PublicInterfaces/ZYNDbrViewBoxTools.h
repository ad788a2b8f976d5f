// The box in space that encloses the 3D objects of a path, aligned with a
// plane: origin + a E1 + b E2 + c E3 (a, b, c in [0, 1]), E1 and E2 along
// the plane's directions and E3 along its normal.
#pragma once

#include <vector>

#include "ZYNIDriClipping.h"
#include "ZYNIDriFilter.h"
#include "ZYNMathPlane.h"
#include "ZYNOmxList.h"
#include "ZYNPathElement.h"

class ZYNDbrViewBoxTools {
 public:
  enum CoordinateSystem {
    // The coordinates of the path's leaf (the context).
    ContextCoordinates = 0,
    // The coordinates of the mechanical part, in which views lie: the
    // context's coordinates taken back through the part-to-context
    // transformation.
    PartCoordinates = 1
  };

  // The last two arguments are options of the platform's computation that
  // the stand-in does not distinguish.
  ZYNDbrViewBoxTools(ZYNPathElement* path, CoordinateSystem system, const ZYNMathPlane& plane, int option1,
                     int option2);

  // Adds the 3D objects of the path (those of its leaf). E_FAIL for a null
  // or empty path. The stand-in applies no filter or clipping.
  HRESULT AddPath(ZYNPathElement* path, ZYNIDriFilter* filter, const ZYNOmxList<ZYNIDriClipping>& clippings,
                  int option);

  // The box of every point of the added paths. E_FAIL, outputs untouched,
  // when no point was added or the plane's directions are parallel.
  HRESULT ComputeBox(ZYNMathPoint& origin, ZYNMathVector vectors[3]);

 private:
  CoordinateSystem _system;
  ZYNMathPlane _plane;
  std::vector<ZYNMathPoint> _points;
};
