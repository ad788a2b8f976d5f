/*
 * Intersects two polygons given as point lists and returns the convex hull of their overlap. The
 * points become polygons, a boolean operation intersects them, and the loops of its result are
 * rebuilt as simple polygons and united into one, whose hull vertices are the output. One
 * arithmetic object and one builder serve the whole computation, so they must outlive its steps.
 */
#include "ZYNDbcPolyPolygon.h"

#include <memory>
#include <vector>

#include "ZYNPolyArePointsTurningCCW.h"
#include "ZYNPolyConvexHullOper2D.h"
#include "ZYNPolyFaceIter2D.h"
#include "ZYNPolyFaceLoopIter2D.h"
#include "ZYNPolyLoopVertexIter2D.h"
#include "ZYNPolyPolygonBooleanOper2D.h"
#include "ZYNQrlAssertion.h"

namespace {

constexpr int kArithmeticMode = 2;
constexpr int kUnion = 3;
constexpr int kIntersection = 4;

// Every polygon the operation holds is deleted when it is replaced or left.
using OwnedPolygon = std::unique_ptr<ZYNPolyPolygon2D>;

// The boolean of the two polygons; its result (partial when the run failed)
// is handed over in `result`.
HRESULT Combine(ZYNPolyExactArithmetic& arithmetic, int operation, const ZYNPolyPolygon2D* first,
                const ZYNPolyPolygon2D* second, OwnedPolygon& result) {
  ZYNPolyPolygonBooleanOper2D boolean(&arithmetic, nullptr);
  boolean.SetOperands(first, second);
  boolean.SetBooleanOperation(operation);
  const HRESULT hr = boolean.Run();
  // Taken before the outcome is looked at, so that a partial result of a failed run also has an
  // owner that deletes it.
  result.reset(boolean.GetResult());
  return hr;
}

// The readable vertex positions of each loop that has at least one.
std::vector<ZYNListValZYNMathPoint2D> LoopPoints(const ZYNPolyPolygon2D& polygon) {
  // Loops of all faces go into one flat list, without noting which face they came from or whether
  // they bound a hole. That is enough here, as the final convex hull covers holes anyway.
  std::vector<ZYNListValZYNMathPoint2D> loops;
  ZYNPolyFaceIter2D faces(&polygon);
  for (const ZYNPolyFace2D* face = faces.Begin(); face; face = faces.Next()) {
    ZYNPolyFaceLoopIter2D faceLoops(face);
    for (const ZYNPolyLoop2D* loop = faceLoops.Begin(); loop; loop = faceLoops.Next()) {
      ZYNListValZYNMathPoint2D points;
      ZYNPolyLoopVertexIter2D vertices(loop);
      for (const ZYNPolyVertex2D* vertex = vertices.Begin(); vertex; vertex = vertices.Next()) {
        ZYNMathPoint2D position;
        if (SUCCEEDED(polygon.GetVertexPosition(vertex, position))) points.Append(position);
      }
      if (points.Size() > 0) loops.push_back(std::move(points));
    }
  }
  return loops;
}

}  // namespace

// The caller owns the returned polygon and must delete it. Null means there was no builder, the
// run failed or it gave no polygon.
ZYNPolyPolygon2D* ZYNDbcPolyPolygon::BuildSimplePolygon(ZYNPolyBuildSimplePolygonOper2D* builder,
                                                        ZYNPolyExactArithmetic* arithmetic,
                                                        const ZYNListValZYNMathPoint2D& points) {
  if (!builder) return nullptr;
  const std::vector<ZYNMathPoint2D> array(points.begin(), points.end());
  const int count = points.Size();
  ZYNPolyPolygon2D* polygon = nullptr;
  if (SUCCEEDED(builder->Run(count, array.data(), 0, nullptr))) polygon = builder->GetPolygon();
  if (polygon) {
    // The orientation follows the order of the points. When the turn is neither 1 nor -1, the
    // polygon keeps the one the builder gave it.
    const int turn = ZYNPolyArePointsTurningCCW(arithmetic, array.data(), count);
    if (turn == 1)
      polygon->SetOrientation(ZYNPolyPolygon2D::OrientationCCW);
    else if (turn == -1)
      polygon->SetOrientation(ZYNPolyPolygon2D::OrientationCW);
  }
  return polygon;
}

// S_OK comes with a hull of at least three vertices, S_FALSE means no overlap with an area, and
// failures are errors of the computation. The hull is emptied first and filled last, so an early
// return leaves it empty.
HRESULT ZYNDbcPolyPolygon::ComputeIntersection(const ZYNListValZYNMathPoint2D& first,
                                               const ZYNListValZYNMathPoint2D& second, ZYNListValZYNMathPoint2D& hull) {
  hull.RemoveAll();
  ZYNPolyExactArithmetic arithmetic(kArithmeticMode);
  ZYNPolyBuildSimplePolygonOper2D builder(&arithmetic);

  OwnedPolygon a(BuildSimplePolygon(&builder, &arithmetic, first));
  OwnedPolygon b(BuildSimplePolygon(&builder, &arithmetic, second));
  if (!a || !b) {
    ZYNQRL_ASSERT("", "Issue in polygon construction");
    return E_FAIL;
  }

  OwnedPolygon result;
  HRESULT hr = Combine(arithmetic, kIntersection, a.get(), b.get(), result);
  a.reset();
  b.reset();
  // A failing operator is not "no intersection": the caller would take the
  // polygons for disjoint.
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_FAIL;
  }
  if (!result) return S_FALSE;

  // The pieces are built again from their loops and united one by one.
  OwnedPolygon running;
  const std::vector<ZYNListValZYNMathPoint2D> loops = LoopPoints(*result);
  if (loops.empty()) {
    // Without a readable loop there is nothing to rebuild, so the intersection itself goes on to
    // the hull.
    running = std::move(result);
  } else {
    result.reset();
    for (const ZYNListValZYNMathPoint2D& points : loops) {
      OwnedPolygon piece(BuildSimplePolygon(&builder, &arithmetic, points));
      if (!piece) {
        ZYNQRL_ASSERT_POINTER();
        continue;
      }
      if (!running) {
        running = std::move(piece);
        continue;
      }
      OwnedPolygon united;
      hr = Combine(arithmetic, kUnion, running.get(), piece.get(), united);
      if (FAILED(hr)) {
        ZYNQRL_ASSERT_FALSE();
        return E_FAIL;
      }
      // The old polygon is deleted by this move, which is possible only now that the union has
      // finished reading it. A union without a result keeps what was gathered so far.
      if (united) running = std::move(united);
    }
  }
  // Reached when there were loops but none could be built into a polygon.
  if (!running) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  // Separate pieces end up in one hull, gap included: squares spanning x 0 to 1 and x 3 to 4, both
  // with y 0 to 1, give the rectangle from (0, 0) to (4, 1).
  ZYNPolyConvexHullOper2D convexHull(&arithmetic);
  convexHull.SetPolygon(running.get());
  if (FAILED(convexHull.Run())) {
    ZYNQRL_ASSERT_FALSE();
    return E_FAIL;
  }
  for (int i = 0; i < convexHull.GetNbVertices(); ++i) {
    ZYNMathPoint2D position;
    if (SUCCEEDED(convexHull.GetVertexPosition(i, position))) hull.Append(position);
  }
  // One or two vertices enclose no area, as when polygons merely touch. The list may then still
  // hold those points, so the return code has to be checked.
  return hull.Size() > 2 ? S_OK : S_FALSE;
}
