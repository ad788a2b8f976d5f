// The stand-in's polygon operators: building simple polygons, orientation,
// booleans, the convex hull and the walk over faces, loops and vertices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "SimPolygons.h"
#include "ZYNPolyArePointsTurningCCW.h"
#include "ZYNPolyBuildSimplePolygonOper2D.h"
#include "ZYNPolyConvexHullOper2D.h"
#include "ZYNPolyFaceIter2D.h"
#include "ZYNPolyFaceLoopIter2D.h"
#include "ZYNPolyLoopVertexIter2D.h"
#include "ZYNPolyPolygonBooleanOper2D.h"

namespace {

using Points = std::vector<ZYNMathPoint2D>;
using Owned = std::unique_ptr<ZYNPolyPolygon2D>;

// Ordered comparisons with NaN are false, so a range check that looks for values too large or too
// small lets it through; the builder has to refuse it nevertheless.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Corners run counter-clockwise from (x0, y0), which is also where the hull is expected to start.
// Area gives side * side for it, with a positive sign.
Points Square(double x0, double y0, double side) {
  return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}
// Takes a copy, so the caller's points stay as they are. The starting point changes too: Square(0,
// 0, 2) reversed begins at (0, 2).
Points Reversed(Points p) {
  std::reverse(p.begin(), p.end());
  return p;
}

// Gives null when the builder refuses the points, otherwise a polygon the caller owns. The
// orientation is set as given and not worked out from the points, so the caller must pass the one
// that fits their order where it matters.
Owned Build(ZYNPolyExactArithmetic& arithmetic, const Points& points, int orientation) {
  ZYNPolyBuildSimplePolygonOper2D builder(&arithmetic);
  if (FAILED(builder.Run(static_cast<int>(points.size()), points.data(), 0, nullptr))) return nullptr;
  Owned polygon(builder.GetPolygon());
  if (polygon) polygon->SetOrientation(orientation);
  return polygon;
}

// Faces as their loops' vertex positions, read through the iterators.
std::vector<std::vector<Points>> Walk(const ZYNPolyPolygon2D* polygon) {
  std::vector<std::vector<Points>> faces;
  ZYNPolyFaceIter2D faceIter(polygon);
  // Begin gives null when there is nothing to walk, and Next gives null at the end, so a single
  // condition covers both. The loops and vertices below follow the same pattern.
  for (const ZYNPolyFace2D* face = faceIter.Begin(); face; face = faceIter.Next()) {
    std::vector<Points> loops;
    ZYNPolyFaceLoopIter2D loopIter(face);
    for (const ZYNPolyLoop2D* loop = loopIter.Begin(); loop; loop = loopIter.Next()) {
      Points points;
      ZYNPolyLoopVertexIter2D vertexIter(loop);
      for (const ZYNPolyVertex2D* v = vertexIter.Begin(); v; v = vertexIter.Next()) {
        ZYNMathPoint2D p;
        // A vertex whose position cannot be read is left out, so a loop may come out shorter than
        // it is. The test of unreadable positions relies on this.
        if (SUCCEEDED(polygon->GetVertexPosition(v, p))) points.push_back(p);
      }
      loops.push_back(points);
    }
    faces.push_back(loops);
  }
  return faces;
}

// Shoelace sum, positive for counter-clockwise loops and negative for clockwise ones. Square(0, 0,
// 2) sums to 0 + 4 + 4 + 0 = 8 and gives 4; reversed it gives -4. The modulo closes the loop from
// the last point to the first, and no points give 0.
double Area(const Points& p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return sum / 2;
}

// Collects the corners in the order the operator gives them and checks on the way that an index
// equal to their number is refused. The result of the run is handed out through hr when the caller
// asks; otherwise a failed run shows only in the corners returned.
Points Hull(ZYNPolyExactArithmetic& arithmetic, const ZYNPolyPolygon2D* polygon, HRESULT* hr = nullptr) {
  ZYNPolyConvexHullOper2D hull(&arithmetic);
  hull.SetPolygon(polygon);
  HRESULT run = hull.Run();
  if (hr) *hr = run;
  Points out;
  for (int i = 0; i < hull.GetNbVertices(); ++i) {
    ZYNMathPoint2D p;
    EXPECT_EQ(hull.GetVertexPosition(i, p), S_OK);
    out.push_back(p);
  }
  ZYNMathPoint2D p;
  EXPECT_EQ(hull.GetVertexPosition(hull.GetNbVertices(), p), E_INVALIDARG);
  return out;
}

// Lists are compared as text so that a failing check prints the points. Six decimals are kept, so
// smaller differences go unseen, and the same ring begun at another corner counts as different.
std::string Text(const Points& points) {
  std::string s;
  // Appended piece by piece: GCC's -Wrestrict misreads a literal plus a
  // temporary string.
  for (const ZYNMathPoint2D& p : points) {
    s += '(';
    s += std::to_string(p.x);
    s += ',';
    s += std::to_string(p.y);
    s += ')';
  }
  return s;
}

TEST(PolygonBuilder, RefusesWhatIsNoSimpleRingAndKeepsTheGivenCycle) {
  struct Case {
    const char* name;
    Points points;
    HRESULT hr;
    Points kept;  // the loop built, when it is
  };
  // Points repeated in a row, or at the end to close the ring, are dropped, and what is left must
  // be a simple ring with an area. The bow tie crosses itself at (1, 1). The spike runs back from
  // (2, 0) to (1, 0) over its own first edge. In the touching case (2, 2) comes twice but not in a
  // row, so it is not dropped and the ring is refused.
  const Case cases[] = {
      {"square", Square(0, 0, 2), S_OK, Square(0, 0, 2)},
      {"clockwise square: its order kept", Reversed(Square(0, 0, 2)), S_OK, Reversed(Square(0, 0, 2))},
      {"closed by repeating the first point", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, S_OK, Square(0, 0, 2)},
      {"a point given twice in a row", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, S_OK, Square(0, 0, 2)},
      {"no point", {}, E_FAIL, {}},
      {"two points", {{0, 0}, {1, 1}}, E_FAIL, {}},
      {"one point three times", {{1, 1}, {1, 1}, {1, 1}}, E_FAIL, {}},
      {"collinear points", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, E_FAIL, {}},
      {"a spike back along an edge", {{0, 0}, {2, 0}, {1, 0}, {1, 2}}, E_FAIL, {}},
      {"self-crossing bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, E_FAIL, {}},
      {"touching itself at a vertex", {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}}, E_FAIL, {}},
      {"a NaN coordinate", {{0, 0}, {2, 0}, {2, kNaN}, {0, 2}}, E_FAIL, {}},
      {"an infinite coordinate", {{0, 0}, {kInf, 0}, {2, 2}, {0, 2}}, E_FAIL, {}},
  };
  ZYNPolyExactArithmetic arithmetic(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted before the inner block and again after it, when builder and polygon are gone.
    // Comparing with the earlier count keeps polygons alive elsewhere out of the check.
    const long alive = sim::math::LivePolygons();
    {
      ZYNPolyBuildSimplePolygonOper2D builder(&arithmetic);
      EXPECT_EQ(builder.Run(static_cast<int>(c.points.size()), c.points.data(), 0, nullptr), c.hr);
      Owned polygon(builder.GetPolygon());
      EXPECT_EQ(polygon.get() != nullptr, c.hr == S_OK);
      if (polygon) {
        // The builder does not say how the ring turns; an operand for a boolean needs
        // SetOrientation first.
        EXPECT_EQ(polygon->GetOrientation(), ZYNPolyPolygon2D::OrientationUnknown);
        const auto faces = Walk(polygon.get());
        ASSERT_EQ(faces.size(), 1u);
        ASSERT_EQ(faces[0].size(), 1u);
        EXPECT_EQ(Text(faces[0][0]), Text(c.kept));
        // The first call moved the ownership to polygon, so the builder has nothing left to
        // delete.
        EXPECT_EQ(builder.GetPolygon(), nullptr) << "handed over once";
      }
    }
    EXPECT_EQ(sim::math::LivePolygons(), alive);
  }
  ZYNPolyBuildSimplePolygonOper2D builder(&arithmetic);
  // A null array with a count of 3 is a wrong argument and not a bad ring, hence another error
  // than in the table. The case without points has a count of 0 and gets E_FAIL.
  EXPECT_EQ(builder.Run(3, nullptr, 0, nullptr), E_INVALIDARG);
  Points square = Square(0, 0, 1);
  // A missing arithmetic is accepted by the constructor and reported only by Run.
  ZYNPolyBuildSimplePolygonOper2D withoutArithmetic(nullptr);
  EXPECT_EQ(withoutArithmetic.Run(4, square.data(), 0, nullptr), E_INVALIDARG);
}

// Until GetPolygon is called the builder owns what it built. The live count is read after each
// kind of replacement to show that the earlier polygon went.
TEST(PolygonBuilder, PolygonNotTakenGoesWithTheBuilderOrTheNextRun) {
  ZYNPolyExactArithmetic arithmetic(2);
  const long alive = sim::math::LivePolygons();
  Points square = Square(0, 0, 1);
  {
    ZYNPolyBuildSimplePolygonOper2D builder(&arithmetic);
    ASSERT_EQ(builder.Run(4, square.data(), 0, nullptr), S_OK);
    ASSERT_EQ(builder.Run(4, square.data(), 0, nullptr), S_OK);
    // One more than at the start and not two: the second run deleted the polygon of the first.
    EXPECT_EQ(sim::math::LivePolygons(), alive + 1);
    // Two points make no ring. The polygon of the run before is dropped all the same, so the count
    // falls back to the start.
    ASSERT_EQ(builder.Run(2, square.data(), 0, nullptr), E_FAIL);
    EXPECT_EQ(sim::math::LivePolygons(), alive) << "a failed run leaves no polygon";
    // Leaves a polygon inside the builder for the end of the block, which the count below then
    // checks.
    ASSERT_EQ(builder.Run(4, square.data(), 0, nullptr), S_OK);
  }
  EXPECT_EQ(sim::math::LivePolygons(), alive);
}

TEST(PolygonOrientation, TurningOfTheCycle) {
  ZYNPolyExactArithmetic arithmetic(2);
  struct Case {
    const char* name;
    Points points;
    int turn;
  };
  // 1 stands for counter-clockwise, -1 for clockwise and 0 for points that turn neither way. The
  // L-shape has an inward corner at (1, 1) that turns against the rest, so looking at a single
  // corner would not do; its signed area is -3.
  const Case cases[] = {
      {"counter-clockwise", Square(0, 0, 1), 1},
      {"clockwise", Reversed(Square(0, 0, 1)), -1},
      {"L-shape clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, -1},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0},
      {"two points", {{0, 0}, {1, 0}}, 0},
      {"NaN", {{0, 0}, {1, 0}, {kNaN, 1}}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZYNPolyArePointsTurningCCW(&arithmetic, c.points.data(), static_cast<int>(c.points.size())), c.turn)
        << c.name;
  Points square = Square(0, 0, 1);
  // 0 is also the answer to missing arguments, so a caller cannot tell them from collinear points.
  EXPECT_EQ(ZYNPolyArePointsTurningCCW(nullptr, square.data(), 4), 0);
  EXPECT_EQ(ZYNPolyArePointsTurningCCW(&arithmetic, nullptr, 4), 0);
}

TEST(PolygonBoolean, IntersectionAndUnionReadTheOperandsByTheirOrientation) {
  ZYNPolyExactArithmetic arithmetic(2);
  struct Case {
    const char* name;
    Points first, second;
    int firstOrientation, secondOrientation;
    int operation;
    // With 0 the run still succeeds, but GetResult gives null. Squares that share only an edge or
    // a corner have no common area and fall under this.
    std::size_t faces;  // 0: no result
    double area;
  };
  const int ccw = ZYNPolyPolygon2D::OrientationCCW, cw = ZYNPolyPolygon2D::OrientationCW;
  // Operation 4 intersects and 3 unites. The squares of side 2 share the part from (1, 1) to (2,
  // 2), so the intersection has area 1 and the union 4 + 4 - 1 = 7.
  const Case cases[] = {
      {"overlapping squares", Square(0, 0, 2), Square(1, 1, 2), ccw, ccw, 4, 1, 1},
      {"one of them clockwise", Square(0, 0, 2), Reversed(Square(1, 1, 2)), ccw, cw, 4, 1, 1},
      {"both clockwise", Reversed(Square(0, 0, 2)), Reversed(Square(1, 1, 2)), cw, cw, 4, 1, 1},
      {"disjoint", Square(0, 0, 1), Square(5, 5, 1), ccw, ccw, 4, 0, 0},
      {"touching along an edge", Square(0, 0, 1), Square(1, 0, 1), ccw, ccw, 4, 0, 0},
      {"touching at a corner", Square(0, 0, 1), Square(1, 1, 1), ccw, ccw, 4, 0, 0},
      {"union of overlapping squares", Square(0, 0, 2), Square(1, 1, 2), ccw, ccw, 3, 1, 7},
      {"union of disjoint squares", Square(0, 0, 1), Square(5, 5, 1), ccw, cw, 3, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long alive = sim::math::LivePolygons();
    {
      // Makes the order of the points fit the orientation that is set on them. Only the last case
      // needs it, as it gives a counter-clockwise square as clockwise; squares reversed in the
      // table have a negative area and stay as they are.
      Points second = c.secondOrientation == cw && Area(c.second) > 0 ? Reversed(c.second) : c.second;
      Owned a = Build(arithmetic, c.first, c.firstOrientation);
      Owned b = Build(arithmetic, second, c.secondOrientation);
      ASSERT_TRUE(a && b);
      ZYNPolyPolygonBooleanOper2D boolean(&arithmetic);
      // The operator gets plain pointers while a and b keep the ownership, so both must live until
      // the run is over.
      boolean.SetOperands(a.get(), b.get());
      boolean.SetBooleanOperation(c.operation);
      ASSERT_EQ(boolean.Run(), S_OK);
      Owned result(boolean.GetResult());
      if (c.faces == 0) {
        EXPECT_EQ(result, nullptr);
        continue;
      }
      ASSERT_NE(result, nullptr);
      // The result is counter-clockwise even when both operands are clockwise.
      EXPECT_EQ(result->GetOrientation(), ccw);
      const auto faces = Walk(result.get());
      ASSERT_EQ(faces.size(), c.faces);
      double area = 0;
      for (const auto& face : faces) {
        // None of these results has a hole, so a face has its outer loop and no other.
        ASSERT_EQ(face.size(), 1u);
        EXPECT_GT(Area(face[0]), 0) << "outer loops turn counter-clockwise";
        area += Area(face[0]);
      }
      EXPECT_NEAR(area, c.area, 1e-12);
    }
    EXPECT_EQ(sim::math::LivePolygons(), alive);
  }
}

// One operator serves all the runs here: operands and operation stay set until they are replaced,
// and each step changes just what it tests.
TEST(PolygonBoolean, RefusesUnorientedOperandsUnknownOperationsAndScriptedFailures) {
  ZYNPolyExactArithmetic arithmetic(2);
  Owned a = Build(arithmetic, Square(0, 0, 2), ZYNPolyPolygon2D::OrientationCCW);
  Owned unoriented = Build(arithmetic, Square(1, 1, 2), ZYNPolyPolygon2D::OrientationUnknown);
  ZYNPolyPolygonBooleanOper2D boolean(&arithmetic);
  boolean.SetBooleanOperation(ZYNPolyPolygonBooleanOper2D::Intersection);
  boolean.SetOperands(a.get(), unoriented.get());
  EXPECT_EQ(boolean.Run(), E_FAIL);
  EXPECT_EQ(boolean.GetResult(), nullptr);
  // A missing operand is a wrong argument, whereas one without orientation makes the run fail.
  boolean.SetOperands(a.get(), nullptr);
  EXPECT_EQ(boolean.Run(), E_INVALIDARG);
  // A polygon may be both operands at once. With valid operands, the unknown operation 5 is the
  // only thing left to refuse.
  boolean.SetOperands(a.get(), a.get());
  boolean.SetBooleanOperation(5);
  EXPECT_EQ(boolean.Run(), E_INVALIDARG);

  const long alive = sim::math::LivePolygons();
  // The last argument makes the failing run leave a result behind. A caller must therefore take
  // and free it even after a failure.
  sim::math::FailBooleanOperation(ZYNPolyPolygonBooleanOper2D::Union, E_FAIL, true);
  boolean.SetBooleanOperation(ZYNPolyPolygonBooleanOper2D::Union);
  EXPECT_EQ(boolean.Run(), E_FAIL);
  Owned partial(boolean.GetResult());
  EXPECT_NE(partial, nullptr);
  // Freed here and not at the end of the test, since the live count below must not include it.
  partial.reset();
  EXPECT_EQ(sim::math::BooleanRuns(ZYNPolyPolygonBooleanOper2D::Union), 1);
  boolean.SetBooleanOperation(ZYNPolyPolygonBooleanOper2D::Intersection);
  EXPECT_EQ(boolean.Run(), S_OK) << "only the scripted operation fails";
  Owned result(boolean.GetResult());
  EXPECT_NE(result, nullptr);
  result.reset();
  EXPECT_EQ(sim::math::LivePolygons(), alive);
}

TEST(PolygonHull, CornersCounterClockwiseFromTheLowestLeftmost) {
  ZYNPolyExactArithmetic arithmetic(2);
  struct Case {
    const char* name;
    Points points;
    Points hull;
  };
  // The first corner is the one of smallest x and, among equals, of smallest y: the triangle
  // starts at (0, 0) and not at (0, 4). Points on an edge, such as (1, 0) between (0, 0) and (2,
  // 0), are dropped, and so is the inward corner (1, 1) of the L-shape.
  const Case cases[] = {
      {"square given clockwise from another corner", {{2, 2}, {2, 0}, {0, 0}, {0, 2}}, Square(0, 0, 2)},
      {"points inside edges are no corners",
       {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}},
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"L-shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 2}}},
      {"triangle", {{3, 1}, {0, 4}, {0, 0}}, {{0, 0}, {3, 1}, {0, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marked counter-clockwise even for the square given clockwise: the order of the hull's
    // corners depends neither on the mark nor on the order of the points.
    Owned polygon = Build(arithmetic, c.points, ZYNPolyPolygon2D::OrientationCCW);
    ASSERT_NE(polygon, nullptr);
    // Starts as a failure, so the check below passes only if Hull writes it.
    HRESULT hr = E_FAIL;
    EXPECT_EQ(Text(Hull(arithmetic, polygon.get(), &hr)), Text(c.hull));
    EXPECT_EQ(hr, S_OK);
  }
  // Two faces: the hull of both.
  Owned a = Build(arithmetic, Square(0, 0, 1), ZYNPolyPolygon2D::OrientationCCW);
  Owned b = Build(arithmetic, Square(3, 0, 1), ZYNPolyPolygon2D::OrientationCCW);
  ZYNPolyPolygonBooleanOper2D boolean(&arithmetic);
  boolean.SetOperands(a.get(), b.get());
  boolean.SetBooleanOperation(ZYNPolyPolygonBooleanOper2D::Union);
  ASSERT_EQ(boolean.Run(), S_OK);
  Owned both(boolean.GetResult());
  // The hull spans the gap between x = 1 and x = 3. The corners at those places lie on its long
  // edges and are dropped.
  EXPECT_EQ(Text(Hull(arithmetic, both.get())), Text({{0, 0}, {4, 0}, {4, 1}, {0, 1}}));

  ZYNPolyConvexHullOper2D hull(&arithmetic);
  EXPECT_EQ(hull.Run(), E_INVALIDARG) << "no polygon";
  ZYNPolyConvexHullOper2D withoutArithmetic(nullptr);
  withoutArithmetic.SetPolygon(both.get());
  EXPECT_EQ(withoutArithmetic.Run(), E_INVALIDARG);
}

TEST(PolygonVertices, PositionsOfOtherPolygonsOrScriptedAsUnreadableFail) {
  ZYNPolyExactArithmetic arithmetic(2);
  Owned a = Build(arithmetic, Square(0, 0, 1), ZYNPolyPolygon2D::OrientationCCW);
  Owned b = Build(arithmetic, Square(5, 5, 1), ZYNPolyPolygon2D::OrientationCCW);
  ZYNPolyFaceIter2D faces(b.get());
  ZYNPolyFaceLoopIter2D loops(faces.Begin());
  ZYNPolyLoopVertexIter2D vertices(loops.Begin());
  // The first vertex of b, at (5, 5). A vertex can be read only through the polygon it belongs to.
  const ZYNPolyVertex2D* ofB = vertices.Begin();
  ASSERT_NE(ofB, nullptr);
  // No vertex lies at (-1, -1), so the value shows that a refused read leaves p untouched.
  ZYNMathPoint2D p(-1, -1);
  EXPECT_EQ(a->GetVertexPosition(ofB, p), E_INVALIDARG);
  EXPECT_EQ(a->GetVertexPosition(nullptr, p), E_INVALIDARG);
  EXPECT_EQ(p, ZYNMathPoint2D(-1, -1));
  EXPECT_EQ(b->GetVertexPosition(ofB, p), S_OK);
  EXPECT_EQ(p, ZYNMathPoint2D(5, 5));

  // Vertices are named by position. Two opposite corners of b become unreadable, which leaves (6,
  // 5) and (5, 6).
  sim::math::SetUnreadablePositions({{5, 5}, {6, 6}});
  const auto walked = Walk(b.get());
  EXPECT_EQ(Text(walked[0][0]), Text({{6, 5}, {5, 6}}));
  // Two points are still given back as a hull. It starts at (5, 6), the smaller x, although (6, 5)
  // is lower.
  EXPECT_EQ(Text(Hull(arithmetic, b.get())), Text({{5, 6}, {6, 5}})) << "the hull reads no unreadable vertex";

  // The iterators of nothing give nothing.
  ZYNPolyFaceIter2D none(nullptr);
  // Null is accepted all the way down, so a walk needs no check before it asks for the first
  // element.
  EXPECT_EQ(none.Begin(), nullptr);
  ZYNPolyFaceLoopIter2D noLoops(nullptr);
  EXPECT_EQ(noLoops.Begin(), nullptr);
  ZYNPolyLoopVertexIter2D noVertices(nullptr);
  EXPECT_EQ(noVertices.Begin(), nullptr);
}

}  // namespace
