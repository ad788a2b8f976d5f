// The convex hull of the vertices of a polygon.
#pragma once

#include <vector>

#include "ZYNPolyExactArithmetic.h"
#include "ZYNPolyPolygon2D.h"

class ZYNPolyConvexHullOper2D {
 public:
  explicit ZYNPolyConvexHullOper2D(ZYNPolyExactArithmetic* arithmetic) : _arithmetic(arithmetic) {}

  // The polygon is not kept beyond Run.
  void SetPolygon(const ZYNPolyPolygon2D* polygon) { _polygon = polygon; }
  // Computes the hull of every readable vertex of every loop: its corners
  // counter-clockwise from the lowest of the leftmost ones, without points
  // inside its edges. Fewer than three points not on one line give those
  // distinct extreme points. E_INVALIDARG without arithmetic or polygon.
  HRESULT Run();
  int GetNbVertices() const { return static_cast<int>(_hull.size()); }
  // Index from 0; E_INVALIDARG out of range.
  HRESULT GetVertexPosition(int index, ZYNMathPoint2D& position) const;

 private:
  ZYNPolyExactArithmetic* _arithmetic;
  const ZYNPolyPolygon2D* _polygon = nullptr;
  std::vector<ZYNMathPoint2D> _hull;
};
