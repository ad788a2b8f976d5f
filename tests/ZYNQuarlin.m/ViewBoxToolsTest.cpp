// The view-box tools: boxes in space around the 3D background of 2D-layout
// views, 2D bounds of views and 3D grids, and the view text hidden around
// them, all computed from coordinates.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "SimWorkingContext.h"
#include "ViewGeometryFixture.h"
#include "ZYNQrlViewBoxTools.h"
#include "ZynTest.h"

namespace {

using namespace viewgeometry;
using sim::Object;
using sim::Ref;

// Absolute tolerance for each coordinate. It absorbs round-off such as cos(pi/2), which is about
// 6e-17 in doubles instead of 0, while a wrong corner or sign still shows, since the expected
// values differ by whole units.
constexpr double kEps = 1e-6;

::testing::AssertionResult SamePoint(const ZYNMathPoint& a, const ZYNMathPoint& b) {
  if (std::abs(a.x - b.x) > kEps || std::abs(a.y - b.y) > kEps || std::abs(a.z - b.z) > kEps)
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") instead of (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
  return ::testing::AssertionSuccess();
}
::testing::AssertionResult SameVector(const ZYNMathVector& a, const ZYNMathVector& b) {
  return SamePoint(ZYNMathPoint(a.x, a.y, a.z), ZYNMathPoint(b.x, b.y, b.z));
}

// A box as one corner and three edge vectors from it; an edge may point in a negative direction.
// Corner (3, 0, 12) with edges (-4, 0, 0), (0, 4, 0) and (0, 0, -4) fills [-1, 3] x [0, 4] x [8,
// 12].
struct SpaceBox {
  ZYNMathPoint origin;
  ZYNMathVector e[3];
};
// Compares the start corner and each edge in order, not the space filled: the same solid described
// from another corner fails. That is intended, because which side a box starts from is part of
// what these tests fix. All checks are EXPECT, so one run reports every wrong edge.
void ExpectBox(const ZYNMathPoint& origin, const ZYNMathVector vectors[3], const SpaceBox& expected) {
  EXPECT_TRUE(SamePoint(origin, expected.origin));
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(SameVector(vectors[k], expected.e[k])) << "E" << (k + 1);
}

// ---------------------------------------------------------------------------
// 2D boxes from points

TEST(ViewBoxToolsPoints, BoxOfPointsIsEmptyForNoPointAndSaturatesBeyondFloats) {
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint2D> points;
    std::optional<Box> expected;  // none: the empty box
  };
  // Expected boxes are in the order xmin, xmax, ymin, ymax. In the last row the two x values clamp
  // to both float limits, while in y only -1e300 clamps and the maximum stays 5.
  const Case cases[] = {
      {"no point", {}, std::nullopt},
      {"one point", {{3, -2}}, Box{3, 3, -2, -2}},
      {"several", {{1, 5}, {-4, 2}, {7, -3}, {0, 9}}, Box{-4, 7, -3, 9}},
      {"coincident", {{2, 2}, {2, 2}}, Box{2, 2, 2, 2}},
      {"beyond floats", {{1e300, -1e300}, {-1e300, 5}}, Box{-FLT_MAX, FLT_MAX, -FLT_MAX, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYNListValZYNMathPoint2D list;
    for (const ZYNMathPoint2D& p : c.points) list.Append(p);
    ZYN2DBoundingBox box = ZYNQrlViewBoxTools::ComputeBoundingBoxFromPoints(list);
    // Emptiness is asserted first, so that the bounds are read and compared only for a box that
    // has some.
    ASSERT_EQ(box.IsEmpty() != 0, !c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(Of(box), *c.expected);
    }
  }
}

// ---------------------------------------------------------------------------
// The cube around a sphere

TEST(ViewBoxToolsSphere, CubeAroundTheSphereRunsFromItsFarSideTowardsThePlane) {
  // The plane z = 0; its directions X and Y give the normal +Z, which decides the depth for a
  // centre on the plane or with the use-normal flag.
  const ZYNMathPlane xy(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
  struct Case {
    const char* name;
    ZYNMathPoint centre;
    double radius;
    unsigned char useNormal;
    SpaceBox expected;
  };
  // The first row traced: centre (1, 2, 10) and radius 2 give the cube [-1, 3] x [0, 4] x [8, 12].
  // The side farther from the plane is z = 12, so the depth is (0, 0, -4). Turning only the depth
  // would make the box left-handed, so E1 turns too and the origin's x moves from -1 to 3. With
  // the flag set the same cube starts at z = 8 and runs up along the normal, away from the plane.
  const Case cases[] = {
      // Above the plane: the depth points down to it, E1 turned with it.
      {"above", {1, 2, 10}, 2, 0, {{3, 0, 12}, {{-4, 0, 0}, {0, 4, 0}, {0, 0, -4}}}},
      {"below", {1, 2, -10}, 2, 0, {{-1, 0, -12}, {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}}},
      {"on the plane: its normal", {1, 2, 0}, 2, 0, {{-1, 0, -2}, {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}}},
      {"use-normal flag", {1, 2, 10}, 2, 1, {{-1, 0, 8}, {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}}},
      {"zero radius", {1, 2, 10}, 0, 0, {{1, 2, 10}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYNMathPoint origin;
    ZYNMathVector vectors[3];
    ASSERT_EQ(ZYNQrlViewBoxTools::ComputeViewBoxFromSphere(c.centre, c.radius, xy, c.useNormal, origin, vectors), S_OK);
    ExpectBox(origin, vectors, c.expected);
    // With radius 0 all edges are zero vectors and so is their triple product; handedness has no
    // meaning there.
    if (c.radius > 0) {
      // The triple product is positive only for right-handed edges. For the row "above", (-4, 0,
      // 0) ^ (0, 4, 0) is (0, 0, -16), and times (0, 0, -4) that gives 64; with E1 left at +4 it
      // would be -64.
      EXPECT_GT((vectors[0] ^ vectors[1]) * vectors[2], 0) << "the box must stay right-handed";
    }
  }
}

TEST(ViewBoxToolsSphere, PlaneOfParallelDirectionsGivesAFiniteFlatBox) {
  // Directions (1, 0, 0) and (2, 0, 0) are parallel, so their cross product is zero and the plane
  // has no normal to normalise. The computation must still answer S_OK and must not divide by that
  // zero length.
  const ZYNMathPlane flat(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(2, 0, 0));
  ZYNMathPoint origin;
  ZYNMathVector vectors[3];
  ASSERT_EQ(ZYNQrlViewBoxTools::ComputeViewBoxFromSphere(ZYNMathPoint(0, 0, 5), 1, flat, 0, origin, vectors), S_OK);
  // Finiteness needs its own check: SamePoint looks for a difference greater than kEps, and a
  // comparison with NaN is false, so a NaN coordinate would pass as equal there.
  for (const ZYNMathVector& v : vectors) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_TRUE(SameVector(vectors[2], ZYNMathVector(0, 0, 0)));
  // The origin fits two edges of length 2 (twice the radius), both along x: half of each is taken
  // off the centre, 0 - 1 - 1 = -2. The missing depth leaves z at 5.
  EXPECT_TRUE(SamePoint(origin, ZYNMathPoint(-2, 0, 5)));
}

// ---------------------------------------------------------------------------
// The 3D background of a 2D-layout view

using sim::drafting::PartFacet;
using sim::plm::MovableFacet;
using sim::plm::NavOccurrenceFacet;
using sim::plm::NavRepOccurrenceFacet;
using sim::plm::VisuPointsFacet;

// The three sides differ, so swapped axes show up in the expected boxes, and the lowest corner is
// the world origin.
std::vector<ZYNMathPoint> Cuboid() {  // [0, 10] x [0, 4] x [0, 2]
  std::vector<ZYNMathPoint> out;
  for (double x : {0.0, 10.0})
    for (double y : {0.0, 4.0})
      for (double z : {0.0, 2.0}) out.emplace_back(x, y, z);
  return out;
}
// For a = 4 each point is 4 from the centre, so the box and the cube around the sphere both have
// side 8 and volume 512. This makes the tie on which the choice between the two is tested.
std::vector<ZYNMathPoint> Octahedron(double a) {  // its box and its sphere's cube are the same size
  return {{a, 0, 0}, {-a, 0, 0}, {0, a, 0}, {0, -a, 0}, {0, 0, a}, {0, 0, -a}};
}
// The coefficients go row by row. Linear(cos, -sin, 0, sin, cos, 0, 0, 0, 1) at a quarter turn
// maps (x, y) to (-y, x). There is no translation.
ZYNMathTransformation Linear(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
  const double m[9] = {a, b, c, d, e, f, g, h, i};
  return ZYNMathTransformation(m, ZYNMathVector());
}

// Product (an occurrence with the background's points and its position) /
// part occurrence / part / layout / view; the view plane is z = -10.
class Background : public ::testing::Test {
 protected:
  // The product carries both the points and the position, so a test changes the scene through
  // these two facets alone. The occurrence and the part have just the facets by which the path
  // search can recognise them.
  Background() {
    product = Object::Make("ProductOccurrence");
    product->name = "Product";
    product->Add<NavOccurrenceFacet>();
    points = product->Add<VisuPointsFacet>();
    position = product->Add<MovableFacet>();
    occurrence = Object::Make("PartOccurrence");
    occurrence->Add<NavRepOccurrenceFacet>();
    part = Object::Make("MechanicalPart");
    part->Add<PartFacet>();
    layout = Object::Make("Layout2DL");
    layoutView = Object::Make("View2DL");
  }
  // Runs from the product down to the view. The order matters, since the context is found from
  // what stands before the part occurrence.
  ZYNPathElement ViewPath() const {
    return sim::drafting::PathOf({product.get(), occurrence.get(), part.get(), layout.get(), layoutView.get()});
  }
  // Lies below all the points of Cuboid() and Octahedron(4), with normal +Z. A depth towards the
  // plane is therefore -Z and a depth along the normal +Z, so the two rules can be told apart.
  const ZYNMathPlane below{ZYNMathPoint(0, 0, -10), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0)};
  Ref<Object> product, occurrence, part, layout, layoutView;
  // Plain pointers to facets added to the product. They are usable only while the facet is there:
  // a test that removes one has to stop using its pointer.
  VisuPointsFacet* points;
  MovableFacet* position;
};

TEST_F(Background, ContextIsTheFatherOfThePartOccurrenceElseThePartElseTheProduct) {
  Ref<Object> assembly = Object::Make("ProductOccurrence");
  assembly->Add<NavOccurrenceFacet>();
  struct Case {
    const char* name;
    sim::drafting::Chain path;
    HRESULT hr;
    sim::drafting::Chain context;
    int falseAssertions;
  };
  // The expected context is the path cut after the chosen element, not that element alone: for
  // nested products it keeps both, {product, assembly}. The two failures differ as well. A path
  // with no candidate is a quiet E_FAIL, while a part occurrence at the head of the path is
  // E_UNEXPECTED and raises an assertion.
  const Case cases[] = {
      {"part occurrence in a product", {product, occurrence, part, layout, layoutView}, S_OK, {product}, 0},
      {"nested products: the nearest father",
       {product, assembly, occurrence, part, layoutView},
       S_OK,
       {product, assembly},
       0},
      {"part only", {part, layout, layoutView}, S_OK, {part}, 0},
      {"product occurrence only", {product, layout, layoutView}, S_OK, {product}, 0},
      {"no product context", {layout, layoutView}, E_FAIL, {}, 0},
      {"part occurrence without a father", {occurrence, part, layoutView}, E_UNEXPECTED, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The assertion counts are read from the journal, so it is emptied for each row; otherwise a
    // count would include those of the rows before.
    sim::Journal::Clear();
    ZYNPathElement path = sim::drafting::PathOf(c.path);
    ZYNPathElement* context = nullptr;
    EXPECT_EQ(ZYNQrlViewBoxTools::Get3DBackgroundContext(path, context), c.hr);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
    if (c.hr != S_OK) {
      // On failure the output pointer must remain null, so the caller has nothing to release and
      // the row ends here.
      EXPECT_EQ(context, nullptr);
      continue;
    }
    ASSERT_NE(context, nullptr);
    // The expected path is built separately, so this compares the elements along the two paths and
    // not the addresses of the path objects.
    EXPECT_TRUE(*context == sim::drafting::PathOf(c.context));
    // The returned path belongs to the caller, who must give the reference back.
    context->Release();
  }
}

TEST_F(Background, ChoosesTheSmallerBoxTheSphereCubeWhenEqualInPartCoordinates) {
  const double quarter = std::numbers::pi / 2;
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint> points;
    ZYNMathTransformation partToContext;
    SpaceBox expected;
  };
  // Expected boxes are in part coordinates, so the context's points go through the inverse of
  // partToContext. With the part at x = 100 the octahedron's [-4, 4] becomes [-104, -96], and as
  // E1 is turned the origin is at -96. The quarter turn's inverse maps (x, y) to (y, -x), taking
  // [0, 10] x [0, 4] to [0, 4] x [-10, 0]. At scale 2 the radius 4 becomes 2, hence edges of 4.
  // For the plain cuboid, half the diagonal is about 5.48, so a cube around its sphere has a
  // volume near 1314 against 80.
  const Case cases[] = {
      // The platform's tight box (80) is smaller than the sphere's cube.
      {"cuboid: the platform box", Cuboid(), {}, {{0, 0, 0}, {{10, 0, 0}, {0, 4, 0}, {0, 0, 2}}}},
      // Same volumes (512): the cube, its depth towards the plane below.
      {"equal volumes: the sphere cube", Octahedron(4), {}, {{4, -4, 4}, {{-8, 0, 0}, {0, 8, 0}, {0, 0, -8}}}},
      {"part at x = 100 of the product",
       Octahedron(4),
       ZYNMathTransformation::Translation(ZYNMathVector(100, 0, 0)),
       {{-96, -4, 4}, {{-8, 0, 0}, {0, 8, 0}, {0, 0, -8}}}},
      {"part turned a quarter in the product",
       Cuboid(),
       Linear(std::cos(quarter), -std::sin(quarter), 0, std::sin(quarter), std::cos(quarter), 0, 0, 0, 1),
       {{0, -10, 0}, {{4, 0, 0}, {0, 10, 0}, {0, 0, 2}}}},
      // The sphere's radius is taken through the transformation too.
      {"product at twice the part's size",
       Octahedron(4),
       Linear(2, 0, 0, 0, 2, 0, 0, 0, 2),
       {{2, -2, 2}, {{-4, 0, 0}, {0, 4, 0}, {0, 0, -4}}}},
      // A point has no sphere (radius below the tolerance): the platform box.
      {"one point", {{5, 5, 5}}, {}, {{5, 5, 5}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    points->points = c.points;
    position->position = c.partToContext;
    ZYNPathElement path = ViewPath();
    ZYNMathPoint origin;
    ZYNMathVector vectors[3];
    ASSERT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(path, below, origin, vectors, nullptr), S_OK);
    ExpectBox(origin, vectors, c.expected);
    // Falling back from the sphere to the platform box, as for the single point, is an ordinary
    // outcome and raises no assertion.
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
}

TEST_F(Background, NoBoxAtAllIsSFalseWithTheOutputsUntouchedAndTheContextReleased) {
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint> points;
    bool noVisualisation;
    ZYNMathTransformation partToContext;
    int falseAssertions;
  };
  // The three rows reach S_FALSE in different ways: no points is normal and silent, while a
  // position matrix of zeros, which cannot be inverted, and a product without the points facet
  // each raise one assertion.
  const Case cases[] = {
      {"no point", {}, false, {}, 0},
      {"part position without inverse", Cuboid(), false, Linear(0, 0, 0, 0, 0, 0, 0, 0, 0), 1},
      {"nothing shown in 3D (last: the points go)", {}, true, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    position->position = c.partToContext;
    if (c.noVisualisation) {
      // Removing the facet ends the use of the stored pointer, so it is cleared at once. Later
      // rows could not set their points any more, which is why this row has to come last.
      product->Remove(IID_ZYNI3DVisuPoints);
      points = nullptr;
    } else {
      points->points = c.points;
    }
    ZYNPathElement path = ViewPath();
    // Recognisable values in the origin and the vectors before the call; finding them again
    // afterwards proves that nothing was written on S_FALSE.
    const ZYNMathPoint before(7, 7, 7);
    ZYNMathPoint origin = before;
    ZYNMathVector vectors[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Counted after the path and the other locals exist, so a difference after the call can come
    // only from objects the call itself left alive.
    long alive = sim::LiveObjects();
    EXPECT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(path, below, origin, vectors, nullptr), S_FALSE);
    EXPECT_EQ(sim::LiveObjects(), alive) << "the context path must be released";
    ExpectBox(origin, vectors, {before, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

TEST_F(Background, PathWithoutProductContextIsUnexpected) {
  // Neither a product occurrence nor a part is on this path. Get3DBackgroundContext alone answers
  // E_FAIL without an assertion for such a path; the box computations turn that into E_UNEXPECTED.
  ZYNPathElement path = sim::drafting::PathOf({layout, layoutView});
  ZYNMathPoint origin;
  ZYNMathVector vectors[3];
  EXPECT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(path, below, origin, vectors, nullptr), E_UNEXPECTED);
  // Read before the second call, so the single assertion counted here is that of
  // Compute3DBackgroundViewBox.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  ZYNMathAxis axis;
  EXPECT_EQ(ZYNQrlViewBoxTools::ComputeViewBoxFromAxisSystem(path, axis, origin, vectors), E_UNEXPECTED);
}

TEST_F(Background, OrientedBoxFollowsTheNormalOrStartsAwayFromThePlane) {
  // Contains the bottom face of the cuboid, with its normal pointing into the box. The box from
  // the platform thus starts on the plane and already follows the normal.
  const ZYNMathPlane onBottom(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint> points;
    const ZYNMathPlane* plane;
    unsigned char orientation;
    SpaceBox expected;
  };
  // A flip describes the same solid from the other end: the origin moves by E1 + E3 and both edges
  // change sign, which keeps the box right-handed. For the octahedron, (4, -4, 4) + (-8, 0, 0) +
  // (0, 0, -8) = (-4, -4, -4). For the cuboid on the plane, (0, 0, 0) becomes (10, 0, 2).
  // Orientation 1 asks for a depth along the normal, 0 for a start away from the plane.
  const Case cases[] = {
      // The cube's depth runs against the normal: turned to follow it.
      {"along the normal, flipped", Octahedron(4), &below, 1, {{-4, -4, -4}, {{8, 0, 0}, {0, 8, 0}, {0, 0, 8}}}},
      {"away from the plane already", Octahedron(4), &below, 0, {{4, -4, 4}, {{-8, 0, 0}, {0, 8, 0}, {0, 0, -8}}}},
      {"along the normal already", Cuboid(), &onBottom, 1, {{0, 0, 0}, {{10, 0, 0}, {0, 4, 0}, {0, 0, 2}}}},
      // The box starts on the plane: turned to start on its far side.
      {"starting on the plane, flipped", Cuboid(), &onBottom, 0, {{10, 0, 2}, {{-10, 0, 0}, {0, 4, 0}, {0, 0, -2}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    points->points = c.points;
    ZYNPathElement path = ViewPath();
    ZYNMathPoint origin;
    ZYNMathVector vectors[3];
    ASSERT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(path, *c.plane, c.orientation, origin, vectors, nullptr),
              S_OK);
    ExpectBox(origin, vectors, c.expected);
  }
  // Without points there is no box to orient, and the S_FALSE of the unoriented computation comes
  // through this overload too.
  points->points.clear();
  ZYNPathElement path = ViewPath();
  ZYNMathPoint origin;
  ZYNMathVector vectors[3];
  EXPECT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(path, below, 1, origin, vectors, nullptr), S_FALSE);
}

TEST_F(Background, AxisBoxIsCentredOnTheAxisOriginAndHoldsTheBackground) {
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint> points;
    ZYNMathPoint axisOrigin;
    SpaceBox expected;
  };
  // On each axis the half size is the greatest distance of the background from the axis origin, on
  // either side. The cuboid reaches 10, 4 and 2 from (0, 0, 0), which gives edges of 20, 8 and 4
  // starting at (-10, -4, -2), although the cuboid fills only one eighth of that box.
  const Case cases[] = {
      {"cuboid around the world origin", Cuboid(), {0, 0, 0}, {{-10, -4, -2}, {{20, 0, 0}, {0, 8, 0}, {0, 0, 4}}}},
      // Every corner lies on the axis origin: a point box there, not a box
      // sized by the axis origin's distance from the world origin.
      {"background on the axis origin", {{50, 20, 0}}, {50, 20, 0}, {{50, 20, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    points->points = c.points;
    ZYNPathElement path = ViewPath();
    ZYNMathAxis axis(c.axisOrigin, ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1));
    ZYNMathPoint origin;
    ZYNMathVector vectors[3];
    ASSERT_EQ(ZYNQrlViewBoxTools::ComputeViewBoxFromAxisSystem(path, axis, origin, vectors), S_OK);
    ExpectBox(origin, vectors, c.expected);
  }
  // An absent background is S_FALSE here as well, not a point box at the axis origin.
  points->points.clear();
  ZYNPathElement path = ViewPath();
  ZYNMathAxis axis;
  ZYNMathPoint origin;
  ZYNMathVector vectors[3];
  EXPECT_EQ(ZYNQrlViewBoxTools::ComputeViewBoxFromAxisSystem(path, axis, origin, vectors), S_FALSE);
}

TEST_F(Background, PlatformBoxInContextOrPartCoordinates) {
  points->points = Cuboid();
  position->position = ZYNMathTransformation::Translation(ZYNMathVector(100, 0, 0));
  // This function takes the context path itself, as Get3DBackgroundContext returns it, and not the
  // path of the view.
  ZYNPathElement context = sim::drafting::PathOf({product});
  ZYNMathPoint origin;
  ZYNMathVector vectors[3];
  ASSERT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundBoundingBox(&context, ZYNQrlViewBoxTools::ContextCoordinates, below,
                                                               origin, vectors, nullptr),
            S_OK);
  // The points are already in the product's coordinates, so the position at x = 100 has no effect
  // on this result.
  ExpectBox(origin, vectors, {{0, 0, 0}, {{10, 0, 0}, {0, 4, 0}, {0, 0, 2}}});
  ASSERT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundBoundingBox(&context, ZYNQrlViewBoxTools::PartCoordinates, below,
                                                               origin, vectors, nullptr),
            S_OK);
  // In part coordinates the inverse position applies: x = 0 becomes -100, and the edges, being
  // differences, keep their lengths.
  ExpectBox(origin, vectors, {{-100, 0, 0}, {{10, 0, 0}, {0, 4, 0}, {0, 0, 2}}});
  EXPECT_EQ(ZYNQrlViewBoxTools::Compute3DBackgroundBoundingBox(nullptr, ZYNQrlViewBoxTools::PartCoordinates, below,
                                                               origin, vectors, nullptr),
            E_FAIL);
}

// ---------------------------------------------------------------------------
// Bounds of what views show

using ViewBounds = ViewDocument;

// Wraps the object in the handle the computation expects. The flags, in order: give the result in
// sheet coordinates, convert through the context's reference view, and let the reference elements
// count in the bounds.
HRESULT Bounds(Object* object, unsigned char sheet, unsigned char contextView, unsigned char keep,
               ZYN2DBoundingBox& box) {
  ZYNBaseUnknown_var handle = static_cast<ZYNBaseUnknown*>(object);
  return ZYNQrlViewBoxTools::ComputeViewOrSectionVisuBounds(handle, sheet, contextView, keep, box);
}

TEST_F(ViewBounds, ShownElementsInViewOrSheetCoordinates) {
  ZYN2DBoundingBox box;
  ASSERT_EQ(Bounds(view, 0, 0, 0, box), S_OK);
  // The union of the outline, [0, 40] x [0, 20], and the hole, which alone reaches x = 50 and y =
  // -5.
  EXPECT_EQ(Of(box), (Box{0, 50, -5, 20}));
  ASSERT_EQ(Bounds(view, 1, 0, 0, box), S_OK);
  // The view sits at (200, 100), unturned and at scale 1, so the bounds are only shifted: x from 0
  // and 50 to 200 and 250, y from -5 and 20 to 95 and 120.
  EXPECT_EQ(Of(box), (Box{200, 250, 95, 120}));
  // Turned a quarter and scaled twice: (x, y) goes to (200 - 2y, 100 + 2x).
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(200, 100), std::numbers::pi / 2, 2);
  ASSERT_EQ(Bounds(view, 1, 0, 0, box), S_OK);
  // The y range [-5, 20] gives x from 200 - 40 = 160 to 200 + 10 = 210, and the x range [0, 50]
  // gives y from 100 to 200. Near is used instead of equality because the turn goes through a sine
  // and cosine with round-off.
  EXPECT_TRUE(Near(box, Box{160, 210, 100, 200}));
  // A hidden element takes no place, and stays hidden.
  hole->Get<sim::visu::VisPropertiesFacet>()->show = 1;
  ASSERT_EQ(Bounds(view, 0, 0, 0, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 40, 0, 20}));
  // A show value of 1 means hidden. The call may show again only what it hid itself, so an element
  // that was hidden before must still be so.
  EXPECT_EQ(sim::drafting::ShowOf(*hole), 1);
  // Nothing shown: S_OK and the empty box.
  outline->Get<sim::visu::VisPropertiesFacet>()->show = 1;
  ASSERT_EQ(Bounds(view, 0, 0, 0, box), S_OK);
  EXPECT_TRUE(box.IsEmpty());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewBounds, ReferenceElementsAreHiddenForTheComputationAndShownAgain) {
  // Returned in the order origin, H direction, V direction. The two directions reach 100 both
  // ways, far beyond the drawn elements, so it is obvious from the box whether they were counted.
  std::vector<Object*> axis = sim::drafting::AddReferenceElements(
      *view, ZYN2DBoundingBox(-1, 1, -1, 1), ZYN2DBoundingBox(-100, 100, 0, 0), ZYN2DBoundingBox(0, 0, -100, 100));
  struct Case {
    const char* name;
    unsigned char keep;
    bool hDirectionHidden;
    Box expected;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"hidden meanwhile",
       0,
       false,
       {0, 50, -5, 20},
       {"Origin=1", "H direction=1", "V direction=1", "Origin=0", "H direction=0", "V direction=0"}},
      {"kept", 1, false, {-100, 100, -100, 100}, {}},
      // Hidden before: neither hidden nor shown by the call.
      {"one hidden already", 0, true, {0, 50, -5, 20}, {"Origin=1", "V direction=1", "Origin=0", "V direction=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    // Written straight into the facet, which leaves no entry in the journal; the events compared
    // below are those of the call alone.
    axis[1]->Get<sim::visu::VisPropertiesFacet>()->show = c.hDirectionHidden ? 1 : 0;
    ZYN2DBoundingBox box;
    ASSERT_EQ(Bounds(view, 0, 0, c.keep, box), S_OK);
    EXPECT_EQ(Of(box), c.expected);
    // Each event is a name and its new show value. The order is fixed too: all are hidden first,
    // and shown again in the same order after the computation.
    EXPECT_EQ(ShowEvents(), c.events);
    EXPECT_EQ(sim::drafting::ShowOf(*axis[0]), 0);
    EXPECT_EQ(sim::drafting::ShowOf(*axis[1]), c.hDirectionHidden ? 1 : 0);
    EXPECT_EQ(sim::drafting::ShowOf(*axis[2]), 0);
  }
}

// A sketch may have no origin or directions at all. That is a normal case: no show event and no
// assertion.
TEST_F(ViewBounds, SketchWithoutReferenceElementsHidesNothing) {
  ZYN2DBoundingBox box;
  ASSERT_EQ(Bounds(view, 0, 0, 0, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 50, -5, 20}));
  EXPECT_TRUE(ShowEvents().empty());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A section lists views and converts through a reference view whose sketch
// lies on the same plane, turned a quarter and moved: (x, y) of the front
// view is (y, 10 - x) there.
TEST_F(ViewBounds, ContextViewConvertsThroughSpaceIntoTheReferenceView) {
  Ref<Object> reference = Object::Make("View2DL");
  sim::drafting::SetSketchPlane(*reference, ZYNMathPoint(10, 0, 0), ZYNMathVector(0, 1, 0), ZYNMathVector(-1, 0, 0));
  sim::drafting::PlaceView(*reference, ZYNMathPoint2D(1000, 0));
  Ref<Object> stranger = Object::Make("DrwAnnotation");
  Ref<Object> section = Object::Make("Section2DL");
  auto* list = section->Add<TestSectionViews>();
  // The entry that is no view stands first, so the result also shows that the loop goes on after
  // skipping it.
  list->views = {stranger.get(), view};
  section->Add<TestLayoutContext>()->base = reference.get();

  ZYN2DBoundingBox box;
  ASSERT_EQ(Bounds(section, 0, 1, 0, box), S_OK);
  // From [0, 50] x [-5, 20], the new x is the old y, [-5, 20], and the new y is 10 - x, from 10 -
  // 50 = -40 to 10.
  EXPECT_TRUE(Near(box, Box{-5, 20, -40, 10}));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);  // the entry that is no view, skipped
  // On the sheet through the reference view's place, not the front view's.
  ASSERT_EQ(Bounds(section, 1, 1, 0, box), S_OK);
  // The reference view is placed at (1000, 0), so only x is shifted, from [-5, 20] to [995, 1020].
  EXPECT_TRUE(Near(box, Box{995, 1020, -40, 10}));
  // Without the context-view flag each view stays in its own coordinates.
  ASSERT_EQ(Bounds(section, 1, 0, 0, box), S_OK);
  // The sheet flag is still set, so the front view's bounds go to the sheet through its own place
  // at (200, 100).
  EXPECT_TRUE(Near(box, Box{200, 250, 95, 120}));
  // A reference sketch of parallel directions places no corner anywhere.
  sim::drafting::SetSketchPlane(*reference, ZYNMathPoint(10, 0, 0), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 3, 0));
  ASSERT_EQ(Bounds(section, 0, 1, 0, box), S_OK);
  // The degenerate plane is not an error for the caller: the result is S_OK with an empty box, as
  // when nothing is shown.
  EXPECT_TRUE(box.IsEmpty());
}

TEST_F(ViewBounds, FailingViewsAreSkippedAndFailingComponentsUnexpected) {
  Ref<Object> bare = Object::Make("Bare");
  Ref<Object> empty = Object::Make("Section2DL");
  empty->Add<TestSectionViews>();
  Ref<Object> failing = Object::Make("Section2DL");
  failing->Add<TestSectionViews>()->answer = E_FAIL;
  Ref<Object> noContext = Object::Make("Section2DL");
  noContext->Add<TestSectionViews>()->views = {view};
  struct Case {
    const char* name;
    Object* object;
    unsigned char contextView;
    int nullHandlers, falses;
  };
  // Each row fails before any view is measured. A missing component counts as a null-handler
  // assertion, while a view list that is empty or answers with a failure counts as a false one.
  const Case cases[] = {
      {"no views of component", bare.get(), 0, 1, 0},
      {"empty view list", empty.get(), 0, 0, 1},
      {"failing view list", failing.get(), 0, 0, 1},
      {"context view without context", noContext.get(), 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    ZYN2DBoundingBox box(1, 2, 3, 4);
    EXPECT_EQ(Bounds(c.object, 0, c.contextView, 0, box), E_UNEXPECTED);
    // The box held these values before the call and must not be changed by a failure.
    EXPECT_EQ(Of(box), (Box{1, 2, 3, 4}));
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses);
  }
  // A view whose bounds cannot be computed, one without sketch and one
  // without context (a 2D-layout view, none registered there) add nothing.
  sim::Journal::Clear();
  Object* blind = sim::drafting::AddView(*sheet, "Blind");
  sim::drafting::SketchOf(*blind);
  Object* flat = sim::drafting::AddView(*sheet, "Flat");
  // This line and the one in the layout view lie well outside [0, 50] x [-5, 20], so counting
  // either by mistake would widen the result visibly.
  sim::drafting::AddElement(*flat, "Line", ZYN2DBoundingBox(-100, -90, 0, 1));
  Object* layoutSheet = sim::drafting::AddSheet(*drawing, "Layout sheet", false, "Sheet2DL");
  Object* layoutView = sim::drafting::AddView(*layoutSheet, "Layout view", 1, "View2DL");
  sim::drafting::SketchOf(*layoutView);
  sim::drafting::AddElement(*layoutView, "Far line", ZYN2DBoundingBox(500, 600, 0, 1));
  Ref<Object> section = Object::Make("Section2DL");
  // The usable view comes last: the three before it must be skipped without ending the loop and
  // without turning the result into a failure.
  section->Add<TestSectionViews>()->views = {blind, flat, layoutView, view};
  ZYN2DBoundingBox box;
  ASSERT_EQ(Bounds(section, 0, 0, 0, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 50, -5, 20}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// ---------------------------------------------------------------------------
// The view text around a computation

TEST_F(ViewBounds, ViewTextIsHiddenAndShownOnceEach) {
  EXPECT_EQ(ZYNQrlViewBoxTools::HideViewText(view), S_FALSE);  // no view-text access
  EXPECT_EQ(ZYNQrlViewBoxTools::HideViewText(nullptr), S_FALSE);
  // From here the view can have a view text but none has been created yet; hiding and showing
  // remain S_FALSE and must not create one.
  sim::drafting::ViewTextAccessFacet& access = sim::drafting::AllowViewText(*view);
  EXPECT_EQ(ZYNQrlViewBoxTools::HideViewText(view), S_FALSE);  // no view text
  EXPECT_EQ(ZYNQrlViewBoxTools::ShowViewText(view), S_FALSE);
  EXPECT_TRUE(ShowEvents().empty());

  ASSERT_EQ(access.CreateViewText(), S_OK);
  // The steps depend on each other, as each starts from the state the one before left. S_OK means
  // the state was changed, S_FALSE that it was already as wanted, so a caller can tell whether it
  // has to undo the hiding.
  const struct {
    HRESULT (*call)(ZYNBaseUnknown*);
    HRESULT hr;
    int show;
  } steps[] = {{&ZYNQrlViewBoxTools::HideViewText, S_OK, 1},
               {&ZYNQrlViewBoxTools::HideViewText, S_FALSE, 1},
               {&ZYNQrlViewBoxTools::ShowViewText, S_OK, 0},
               {&ZYNQrlViewBoxTools::ShowViewText, S_FALSE, 0}};
  for (const auto& step : steps) {
    EXPECT_EQ(step.call(view), step.hr);
    EXPECT_EQ(sim::drafting::ShowOf(*access.text), step.show);
  }
  // Four calls but two events: the repeated calls must not write the property again.
  EXPECT_EQ(ShowEvents(), (std::vector<std::string>{"View text=1", "View text=0"}));

  // A view text that exists but has no visual properties is a broken state, unlike a missing text,
  // and so is E_UNEXPECTED with an assertion instead of S_FALSE.
  access.text->Remove(IID_ZYNIVisProperties);
  EXPECT_EQ(ZYNQrlViewBoxTools::HideViewText(view), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(ViewBounds, EmptyBoxBecomesThePointAtTheViewOriginOrAtZero) {
  Ref<Object> bare = Object::Make("Bare");
  Object* far = sim::drafting::AddView(*sheet, "Far");
  sim::drafting::PlaceView(*far, ZYNMathPoint2D(1e300, -1e300));
  struct Case {
    const char* name;
    ZYNBaseUnknown* view;
    unsigned char atOrigin;
    std::optional<Box> before;  // none: empty
    HRESULT hr;
    std::optional<Box> after;
  };
  // Boxes are again xmin, xmax, ymin, ymax, so the point (200, 100) reads 200, 200, 100, 100. The
  // origin (1e300, -1e300) is clamped to the float limits in each coordinate. On failure the box
  // remains empty.
  const Case cases[] = {
      {"not empty", view, 1, Box{1, 2, 3, 4}, S_FALSE, Box{1, 2, 3, 4}},
      {"at the view origin", view, 1, std::nullopt, S_OK, Box{200, 200, 100, 100}},
      {"at zero", view, 0, std::nullopt, S_OK, Box{0, 0, 0, 0}},
      {"at zero without positioning", bare.get(), 0, std::nullopt, S_OK, Box{0, 0, 0, 0}},
      {"origin beyond floats", far, 1, std::nullopt, S_OK, Box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX}},
      {"no positioning", bare.get(), 1, std::nullopt, E_UNEXPECTED, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYN2DBoundingBox box;
    if (c.before) box = ZYN2DBoundingBox(c.before->xmin, c.before->xmax, c.before->ymin, c.before->ymax);
    EXPECT_EQ(ZYNQrlViewBoxTools::ResetToViewOriginIfEmpty(c.view, c.atOrigin, box), c.hr);
    ASSERT_EQ(box.IsEmpty() != 0, !c.after.has_value());
    if (c.after) {
      EXPECT_EQ(Of(box), *c.after);
    }
  }
  // One assertion for the whole table: it comes from the last row. The same object resets to zero
  // without one, as the positioning is needed only for the view origin.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// ---------------------------------------------------------------------------
// 3D grids of 2D-layout views

using sim::drafting::BansenOwnerFacet;
using sim::drafting::BansenPropertiesFacet;

// A 2D-layout view with a grid on a working support, sized [-10, 30] x
// [-10, 20] with an overrun of 5; it shows [0, 50] x [-5, 20]. The library
// registers no view context on 2D-layout views: a test one stands in.
class GridBounds : public ::testing::Test {
 public:
  // The given size and the shown elements differ on purpose: corners [-10, 30] x [-10, 20] against
  // a union of [0, 50] x [-5, 20]. Each result therefore tells which of the two was used.
  GridBounds() : owner(Object::Make("View2DL")), support(Object::Make("WorkingSupport")) {
    gridOwner = owner->Add<BansenOwnerFacet>();
    gridOwner->displayed = true;
    gridOwner->support = support.get();
    grid = owner->Add<BansenPropertiesFacet>();
    grid->corner1 = ZYNMathPoint2D(-10, -10);
    grid->corner2 = ZYNMathPoint2D(30, 20);
    grid->overrun = 5;
    owner->Add<TestLayoutContext>();
    // Turned a quarter, at scale 2 and away from zero, so that leaving out any part of the
    // placement changes the sheet result. Results in view coordinates do not depend on it.
    sim::drafting::PlaceView(*owner, ZYNMathPoint2D(100, 50), std::numbers::pi / 2, 2);
    first = sim::drafting::AddElement(*owner, "Wall", ZYN2DBoundingBox(0, 40, 0, 20));
    second = sim::drafting::AddElement(*owner, "Door", ZYN2DBoundingBox(10, 50, -5, 5));
  }
  HRESULT Run(unsigned char sheet, ZYN2DBoundingBox& box) {
    return ZYNQrlViewBoxTools::Compute3DGridBounds(ZYNBaseUnknown_var(owner.get()), sheet, box);
  }
  // The members are public because the change functions in the test table reach them through a
  // GridBounds reference, which protected access would not allow from the derived test class.
  Ref<Object> owner, support;
  BansenOwnerFacet* gridOwner;
  BansenPropertiesFacet* grid;
  Object* first;
  Object* second;
};

TEST_F(GridBounds, SizeAsGivenOrAutomaticWithOverrunInViewOrSheetCoordinates) {
  struct Case {
    const char* name;
    int sizeMode;
    bool nothingShown;
    unsigned char sheet;
    Box expected;
  };
  // Automatic bounds are the shown elements widened by the overrun of 5 on each side: [0, 50] x
  // [-5, 20] becomes [-5, 55] x [-10, 25]. On the sheet, x runs from 100 - 50 = 50 to 100 + 20 =
  // 120 and y from 50 - 10 = 40 to 50 + 110 = 160. With nothing shown, the given corners are used,
  // without the overrun.
  const Case cases[] = {
      {"as given, no overrun", 0, false, 0, {-10, 30, -10, 20}},
      {"automatic, with overrun", 1, false, 0, {-5, 55, -10, 25}},
      {"automatic too", 2, false, 0, {-5, 55, -10, 25}},
      {"automatic without automatic box", 2, true, 0, {-10, 30, -10, 20}},
      // (x, y) on the sheet: (100 - 2y, 50 + 2x).
      {"automatic on the sheet", 1, false, 1, {50, 120, 40, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->sizeMode = c.sizeMode;
    first->Get<sim::visu::VisPropertiesFacet>()->show = c.nothingShown ? 1 : 0;
    second->Get<sim::visu::VisPropertiesFacet>()->show = c.nothingShown ? 1 : 0;
    ZYN2DBoundingBox box;
    ASSERT_EQ(Run(c.sheet, box), S_OK);
    EXPECT_TRUE(Near(box, c.expected));
  }
  // The automatic size without any shown element is among these rows, so falling back to the given
  // corners is silent too.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(GridBounds, NoGridShownIsSFalseAndMissingPiecesUnexpected) {
  struct Case {
    const char* name;
    // A plain function pointer, for which the lambdas must capture nothing; they get the fixture
    // as their argument.
    void (*change)(GridBounds&);
    unsigned char sheet;
    HRESULT hr;
    int nullHandlers;
  };
  // Without a displayed grid on a support there is nothing to measure, which is a silent S_FALSE,
  // even if the owner facet is missing or its query fails. Once a grid is shown, its properties
  // and, for sheet coordinates, the view context are required, and their absence is E_UNEXPECTED.
  const Case cases[] = {
      {"grid hidden", [](GridBounds& f) { f.gridOwner->displayed = false; }, 0, S_FALSE, 0},
      {"no working support", [](GridBounds& f) { f.gridOwner->support = nullptr; }, 0, S_FALSE, 0},
      {"support query fails", [](GridBounds& f) { f.gridOwner->answer = E_FAIL; }, 0, S_FALSE, 0},
      {"no grid owner", [](GridBounds& f) { f.owner->Remove(IID_ZYNIDibBansenOwner); }, 0, S_FALSE, 0},
      {"no grid properties", [](GridBounds& f) { f.owner->Remove(IID_ZYNIDibBansenProperties); }, 0, E_UNEXPECTED, 1},
      {"no context for the sheet", [](GridBounds& f) { f.owner->Remove(IID_ZYNIDbsContextSpecific); }, 1, E_UNEXPECTED,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    c.change(*this);
    ZYN2DBoundingBox box(1, 2, 3, 4);
    EXPECT_EQ(Run(c.sheet, box), c.hr);
    // Both kinds of answer, S_FALSE and E_UNEXPECTED, leave the caller's box as it was.
    EXPECT_EQ(Of(box), (Box{1, 2, 3, 4}));
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    // Back to the fixture's grid for the next row.
    gridOwner = owner->Get<BansenOwnerFacet>();
    // A row may have removed the facet, so the stored pointer is fetched again and the facet added
    // anew if it is gone; writing through the old pointer would be invalid.
    if (!gridOwner) gridOwner = owner->Add<BansenOwnerFacet>();
    gridOwner->displayed = true;
    gridOwner->support = support.get();
    gridOwner->answer = S_OK;
    // A grid facet added here has default corners and overrun, not those of the constructor. The
    // rows of this table do not depend on them, as none expects a computed box.
    if (!owner->Get<BansenPropertiesFacet>()) grid = owner->Add<BansenPropertiesFacet>();
    if (!owner->Get<TestLayoutContext>()) owner->Add<TestLayoutContext>();
  }
  ZYN2DBoundingBox box;
  // An empty handle is a caller's error and not a view without a grid, so it is E_UNEXPECTED
  // instead of S_FALSE.
  EXPECT_EQ(ZYNQrlViewBoxTools::Compute3DGridBounds(ZYNBaseUnknown_var(), 0, box), E_UNEXPECTED);
}

}  // namespace
