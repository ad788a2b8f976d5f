// The intersection of two 2D polygons, as the convex hull of what they
// share, computed by the platform's exact-arithmetic polygon operators.
#pragma once

#include "ZYNListValZYNMathPoint2D.h"
#include "ZYNPolyBuildSimplePolygonOper2D.h"
#include "ZYNPolyExactArithmetic.h"
#include "ZYNPolyPolygon2D.h"

class ZYNDbcPolyPolygon {
 public:
  // The polygons are their vertices in order. `hull` is emptied, then
  // receives the convex hull of the intersection, counter-clockwise: S_OK
  // for a hull of three points or more, S_FALSE when the polygons share no
  // area (or only a hull of two points or fewer), E_FAIL when a polygon
  // cannot be built or an operator fails.
  static HRESULT ComputeIntersection(const ZYNListValZYNMathPoint2D& first, const ZYNListValZYNMathPoint2D& second,
                                     ZYNListValZYNMathPoint2D& hull);

  ZYNDbcPolyPolygon() = delete;

 private:
  // A new polygon of the points, oriented by the way they turn; null when
  // the builder refuses them. The caller deletes it.
  static ZYNPolyPolygon2D* BuildSimplePolygon(ZYNPolyBuildSimplePolygonOper2D* builder,
                                              ZYNPolyExactArithmetic* arithmetic,
                                              const ZYNListValZYNMathPoint2D& points);
};
