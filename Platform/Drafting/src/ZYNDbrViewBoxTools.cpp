/*
 * Computes a box, aligned with a given plane, around the visualisation points of one or more
 * paths. AddPath comes first and gathers the points in _points, moved to part coordinates if the
 * system asks for it; ComputeBox then measures them along the plane's axes. Points of successive
 * paths add up.
 */
#include "ZYNDbrViewBoxTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZYNDbiAssemblyToolbox.h"
#include "ZYNI3DVisuPoints.h"

ZYNDbrViewBoxTools::ZYNDbrViewBoxTools(ZYNPathElement*, CoordinateSystem system, const ZYNMathPlane& plane, int, int)
    : _system(system), _plane(plane) {}

HRESULT ZYNDbrViewBoxTools::AddPath(ZYNPathElement* path, ZYNIDriFilter*, const ZYNOmxList<ZYNIDriClipping>&, int) {
  if (!path || path->GetSize() == 0) return E_FAIL;
  ZYNMathTransformation toPart;
  if (_system == PartCoordinates) {
    ZYNMathTransformation partToContext;
    ZYNDbiAssemblyToolbox::GetMechPartToContextTransfo(path, partToContext);
    if (FAILED(partToContext.GetInverse(toPart))) return E_FAIL;
  }
  ZYNI3DVisuPoints_var visu = (*path)[path->GetSize() - 1];
  // A path whose last element offers no points is accepted and adds nothing.
  if (!visu) return S_OK;
  ZYNListVal<ZYNMathPoint> points;
  if (FAILED(visu->GetVisuPoints(points))) return E_FAIL;
  for (const ZYNMathPoint& p : points) _points.push_back(toPart * p);
  return S_OK;
}

HRESULT ZYNDbrViewBoxTools::ComputeBox(ZYNMathPoint& origin, ZYNMathVector vectors[3]) {
  if (_points.empty() || !vectors) return E_FAIL;
  // The box's frame: the plane's first direction, the in-plane direction
  // square to it, and the normal.
  ZYNMathVector axes[3];
  axes[2] = _plane.GetNormal();
  axes[0] = _plane.GetFirstDirection();
  // Unit axes make the dot products below true lengths; a null direction has no unit form and
  // fails.
  if (FAILED(axes[2].Normalize()) || FAILED(axes[0].Normalize())) return E_FAIL;
  axes[1] = axes[2] ^ axes[0];
  double low[3], high[3];
  std::fill(low, low + 3, std::numeric_limits<double>::infinity());
  std::fill(high, high + 3, -std::numeric_limits<double>::infinity());
  for (const ZYNMathPoint& p : _points) {
    ZYNMathVector d = p - _plane.GetOrigin();
    for (int k = 0; k < 3; ++k) {
      double c = d * axes[k];
      // A NaN would slip through min and max unnoticed, so it is stopped here.
      if (!std::isfinite(c)) return E_FAIL;
      low[k] = std::min(low[k], c);
      high[k] = std::max(high[k], c);
    }
  }
  // The origin is the box's lowest corner and the vectors are its edges: points at 2 and 5 along
  // an axis shift the origin by 2 and give an edge of length 3.
  origin = _plane.GetOrigin() + axes[0] * low[0] + axes[1] * low[1] + axes[2] * low[2];
  for (int k = 0; k < 3; ++k) vectors[k] = axes[k] * (high[k] - low[k]);
  return S_OK;
}
