/*
 * Computes a sphere around the points an object reports, centred on the middle of their
 * axis-aligned box rather than on the smallest possible sphere. One pass over the points finds the
 * box, and a second measures the farthest distance from the float-rounded centre. An object
 * without points gives an Empty sphere, while coordinates or results that are not finite or exceed
 * the float range give an Infinite one, both with S_OK.
 */
#include "ZYNQrlBoundsToolbox.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ZYNI3DVisuPoints.h"

namespace {
bool FitsInFloat(double v) { return std::isfinite(v) && std::abs(v) <= FLT_MAX; }
}  // namespace

HRESULT ZYNQrlBoundsToolbox::Get3DVisuObjectBoudingSphere(ZYNBaseUnknown* object, ZYN3DBoundingSphere& sphere) {
  // Both failure returns come before any write, so the caller's sphere keeps its old value on
  // E_FAIL.
  ZYNI3DVisuPoints_var visu = object;
  if (!visu) return E_FAIL;
  ZYNListVal<ZYNMathPoint> points;
  if (FAILED(visu->GetVisuPoints(points))) return E_FAIL;
  const float origin[3] = {0, 0, 0};
  if (points.Size() == 0) {
    sphere = ZYN3DBoundingSphere(origin, 0, ZYN3DBoundingSphere::Empty);
    return S_OK;
  }
  // Seeding from a listed point keeps the origin out of the box: x values 10 and 20 give a middle
  // of 15, where a zero start would give 10.
  ZYNMathPoint low = points[1], high = points[1];
  for (const ZYNMathPoint& p : points) {
    // This test comes before min and max, whose comparisons would not reliably carry a NaN through
    // to the result.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      sphere = ZYN3DBoundingSphere(origin, 0, ZYN3DBoundingSphere::Infinite);
      return S_OK;
    }
    low = ZYNMathPoint(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high = ZYNMathPoint(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
  ZYNMathPoint mid = low + (high - low) * 0.5;
  // Finite doubles can still fail here, either because high - low overflows or because the middle
  // is beyond FLT_MAX.
  if (!FitsInFloat(mid.x) || !FitsInFloat(mid.y) || !FitsInFloat(mid.z)) {
    sphere = ZYN3DBoundingSphere(origin, 0, ZYN3DBoundingSphere::Infinite);
    return S_OK;
  }
  // The radius is measured from the centre as floats hold it, and rounded
  // up, so that no point is left outside.
  const float c[3] = {static_cast<float>(mid.x), static_cast<float>(mid.y), static_cast<float>(mid.z)};
  ZYNMathPoint centre(c[0], c[1], c[2]);
  double radius = 0;
  for (const ZYNMathPoint& p : points) radius = std::max(radius, p.DistanceTo(centre));
  // A sphere that floats cannot hold is no finite bound.
  if (!FitsInFloat(radius)) {
    sphere = ZYN3DBoundingSphere(origin, 0, ZYN3DBoundingSphere::Infinite);
    return S_OK;
  }
  float r = static_cast<float>(radius);
  // The cast rounds to nearest and may land below: 0.7 becomes about 0.69999999, so the next float
  // up is taken. Since radius is at most FLT_MAX, that step stays finite.
  if (static_cast<double>(r) < radius) r = std::nextafter(r, FLT_MAX);
  sphere = ZYN3DBoundingSphere(c, r, ZYN3DBoundingSphere::Bounded);
  return S_OK;
}
