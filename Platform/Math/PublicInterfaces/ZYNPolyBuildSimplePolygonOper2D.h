// Builds a polygon of one face and one loop from a cycle of points.
#pragma once

#include <memory>

#include "ZYNPolyExactArithmetic.h"
#include "ZYNPolyPolygon2D.h"

class ZYNPolyBuildSimplePolygonOper2D {
 public:
  explicit ZYNPolyBuildSimplePolygonOper2D(ZYNPolyExactArithmetic* arithmetic) : _arithmetic(arithmetic) {}
  ~ZYNPolyBuildSimplePolygonOper2D();

  // Builds the polygon of the `count` points, in their order (a point equal
  // to the one before it, or a last point equal to the first, counts once).
  // The polygon's orientation is left unknown. Fails (E_INVALIDARG) without
  // arithmetic or without the points counted, and (E_FAIL) for fewer than
  // three distinct points, a coordinate that is not finite, or a cycle that
  // is not a simple ring (crossing or touching itself, or enclosing no
  // area). `flag` and
  // `observer` are the platform's options; the stand-in knows none.
  HRESULT Run(int count, const ZYNMathPoint2D* points, int flag, void* observer);
  // Hands over the polygon of the last successful run (null otherwise);
  // the caller deletes it.
  ZYNPolyPolygon2D* GetPolygon() { return _polygon.release(); }

 private:
  ZYNPolyExactArithmetic* _arithmetic;
  std::unique_ptr<ZYNPolyPolygon2D> _polygon;
};
