// The intersection of two polygons as the convex hull of what they share,
// checked on real cases against hulls computed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "SimPolygons.h"
#include "SimReset.h"
#include "ZYNDbcPolyPolygon.h"
#include "ZYNPolyPolygonBooleanOper2D.h"
#include "ZynTest.h"

namespace {

using Points = std::vector<ZYNMathPoint2D>;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

ZYNListValZYNMathPoint2D List(const Points& points) {
  ZYNListValZYNMathPoint2D list;
  for (const ZYNMathPoint2D& p : points) list.Append(p);
  return list;
}
Points Square(double x0, double y0, double side) {
  return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}
Points Reversed(Points p) {
  std::reverse(p.begin(), p.end());
  return p;
}
std::string Text(const ZYNListValZYNMathPoint2D& points) {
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
int ConstructionAssertions() { return zyntest::CountAssertions("", "Issue in polygon construction"); }

// An L along the axes (bottom row and left column, 1 thick) and the L of the
// opposite corner (right column and top row): they meet in two squares.
const Points kLowerL = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
const Points kUpperL = {{3, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 3}, {3, 3}};

class PolyPolygon : public ::testing::Test {
 protected:
  // The output starts with a point the call must remove.
  HRESULT Intersect(const Points& first, const Points& second) {
    hull = List({{99, 99}});
    return ZYNDbcPolyPolygon::ComputeIntersection(List(first), List(second), hull);
  }
  void TearDown() override { EXPECT_EQ(sim::math::LivePolygons(), livePolygons) << "every polygon is deleted"; }
  ZYNListValZYNMathPoint2D hull;
  const long livePolygons = sim::math::LivePolygons();
};

TEST_F(PolyPolygon, HullOfTheSharedAreaCounterClockwise) {
  struct Case {
    const char* name;
    Points first, second;
    HRESULT hr;
    Points hull;
    int unions;
  };
  const Case cases[] = {
      {"overlapping squares", Square(0, 0, 2), Square(1, 1, 2), S_OK, Square(1, 1, 1), 0},
      {"the same squares clockwise", Reversed(Square(0, 0, 2)), Reversed(Square(1, 1, 2)), S_OK, Square(1, 1, 1), 0},
      {"a triangle in a square", Square(0, 0, 4), {{1, 1}, {3, 1}, {2, 3}}, S_OK, {{1, 1}, {3, 1}, {2, 3}}, 0},
      {"a square over a triangle", {{2, 3}, {1, 1}, {3, 1}}, Square(0, 0, 4), S_OK, {{1, 1}, {3, 1}, {2, 3}}, 0},
      {"a square and itself", Square(0, 0, 1), Square(0, 0, 1), S_OK, Square(0, 0, 1), 0},
      // Two pieces, [3, 4] x [0, 1] and [0, 1] x [3, 4], united once.
      {"L-shapes meeting in two pieces", kLowerL, kUpperL, S_OK, {{0, 3}, {3, 0}, {4, 0}, {4, 1}, {1, 4}, {0, 4}}, 1},
      {"disjoint squares", Square(0, 0, 1), Square(3, 0, 1), S_FALSE, {}, 0},
      {"squares touching along an edge", Square(0, 0, 1), Square(1, 0, 1), S_FALSE, {}, 0},
      {"squares touching at a corner", Square(0, 0, 1), Square(1, 1, 1), S_FALSE, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Reset();
    EXPECT_EQ(Intersect(c.first, c.second), c.hr);
    EXPECT_EQ(Text(hull), Text(List(c.hull)));
    EXPECT_EQ(sim::math::BooleanRuns(ZYNPolyPolygonBooleanOper2D::Intersection), 1);
    EXPECT_EQ(sim::math::BooleanRuns(ZYNPolyPolygonBooleanOper2D::Union), c.unions);
    EXPECT_TRUE(zyntest::Assertions().empty());
    EXPECT_EQ(sim::math::LivePolygons(), livePolygons);
  }
}

TEST_F(PolyPolygon, PolygonThatCannotBeBuiltIsAFailureOfConstruction) {
  const std::vector<std::pair<const char*, Points>> bad = {
      {"no point", {}},
      {"two points", {{0, 0}, {1, 1}}},
      {"one point repeated", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {"collinear points", {{0, 0}, {1, 0}, {2, 0}}},
      {"self-crossing", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
      {"not finite", {{0, 0}, {2, 0}, {kNaN, 2}}},
  };
  for (const auto& [name, points] : bad)
    for (int position : {1, 2}) {
      SCOPED_TRACE(std::string(name) + (position == 1 ? ", first" : ", second"));
      sim::Reset();
      const Points good = Square(0, 0, 4);
      EXPECT_EQ(position == 1 ? Intersect(points, good) : Intersect(good, points), E_FAIL);
      EXPECT_EQ(hull.Size(), 0);
      EXPECT_EQ(ConstructionAssertions(), 1);
      EXPECT_EQ(zyntest::Assertions().size(), 1u);
      EXPECT_EQ(sim::math::BooleanRuns(ZYNPolyPolygonBooleanOper2D::Intersection), 0);
      EXPECT_EQ(sim::math::LivePolygons(), livePolygons) << "the polygon that was built is deleted";
    }
}

// A failing operator was read as "no intersection" (S_FALSE, unreported):
// the caller would take overlapping polygons for disjoint.
TEST_F(PolyPolygon, FailingBooleanOperatorIsReportedAsAFailure) {
  struct Case {
    const char* name;
    int operation;
    bool partial;
  };
  const Case cases[] = {
      {"intersection", ZYNPolyPolygonBooleanOper2D::Intersection, false},
      {"intersection leaving a partial result", ZYNPolyPolygonBooleanOper2D::Intersection, true},
      {"union of the pieces", ZYNPolyPolygonBooleanOper2D::Union, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Reset();
    sim::math::FailBooleanOperation(c.operation, E_FAIL, c.partial);
    EXPECT_EQ(Intersect(kLowerL, kUpperL), E_FAIL);
    EXPECT_EQ(hull.Size(), 0);
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
    EXPECT_EQ(sim::math::LivePolygons(), livePolygons);
  }
}

TEST_F(PolyPolygon, UnreadableVerticesAreLeftOut) {
  struct Case {
    const char* name;
    Points unreadable;
    HRESULT hr;
    Points hull;
    int pointerAssertions;
  };
  const Case cases[] = {
      {"one corner of the shared square", {{2, 2}}, S_OK, {{1, 1}, {2, 1}, {1, 2}}, 0},
      // No loop gave a point: the hull of the result itself, empty.
      {"every corner", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, S_FALSE, {}, 0},
      // Two points build no polygon: the loop is skipped, and nothing is left.
      {"two corners", {{2, 2}, {1, 2}}, E_UNEXPECTED, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Reset();
    sim::math::SetUnreadablePositions(c.unreadable);
    EXPECT_EQ(Intersect(Square(0, 0, 2), Square(1, 1, 2)), c.hr);
    EXPECT_EQ(Text(hull), Text(List(c.hull)));
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointerAssertions);
    EXPECT_EQ(sim::math::LivePolygons(), livePolygons);
  }
}

}  // namespace
