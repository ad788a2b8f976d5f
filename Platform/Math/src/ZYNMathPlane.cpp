/*
 * Computes lengths, normals, distances and projections. The normal is derived anew on each call;
 * when it is null, the distance is 0 and the projection is the point itself.
 */
#include "ZYNMathPlane.h"

#include <cmath>

double ZYNMathVector::Norm() const { return std::hypot(x, y, z); }

HRESULT ZYNMathVector::Normalize() {
  double n = Norm();
  // Written negated so that NaN fails too.
  if (!(n > 0.0) || !std::isfinite(n)) return E_FAIL;
  x /= n;
  y /= n;
  z /= n;
  return S_OK;
}

ZYNMathVector ZYNMathPlane::GetNormal() const {
  ZYNMathVector n = _first ^ _second;
  if (FAILED(n.Normalize())) return {};
  return n;
}

double ZYNMathPlane::DistanceTo(const ZYNMathPoint& point) const { return (point - _origin) * GetNormal(); }

ZYNMathPoint ZYNMathPlane::Project(const ZYNMathPoint& point) const {
  ZYNMathVector n = GetNormal();
  return point - n * ((point - _origin) * n);
}
