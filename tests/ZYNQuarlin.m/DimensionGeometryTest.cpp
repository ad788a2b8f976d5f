// Two dimensions that share an element form a chain or dimensions from one
// reference by their 2D geometry: the side their other extension lines (or
// sides) lie on, computed from coordinates.
#include <cmath>
#include <numbers>

#include "DimensionFixture.h"
#include "SimTolerances.h"
#include "ZYNDibTolerances.h"

namespace {

// Both dimensions are attached to "shared" and to one element of their own,
// so that they pass as dimensions from one reference; the geometry then
// decides the type.
ZYNDrwDimSystemType TypeOfPair(Object& first, Object& second, std::string* reference = nullptr) {
  ZYNListValZYNBaseUnknown_var ordered;
  ZYNDrwDimSystemType type = -1;
  ZYNBaseUnknown_var shared;
  HRESULT hr = Toolbox::GiveInfoToCreateSystem(List({&first, &second}), ordered, type, shared);
  EXPECT_EQ(hr, S_OK);
  if (reference) *reference = shared ? NameOf(shared.get()) : "";
  return hr == S_OK ? type : -1;
}

Point Polar(double length, double degrees) {
  double r = degrees * std::numbers::pi / 180.0;
  return Point(length * std::cos(r), length * std::sin(r));
}

TEST_F(DimensionTest, LinearPairsByTheSideOfTheirOtherExtensionLines) {
  struct Row {
    const char* what;
    Point a1, b1;
    double offset1;
    Point a2, b2;
    double offset2;
    ZYNDrwDimSystemType type;
  } rows[] = {
      {"the next one along", {0, 0}, {10, 0}, 5, {10, 0}, {20, 0}, 5, 1},
      {"from the same start", {0, 0}, {10, 0}, 5, {0, 0}, {20, 0}, 10, 2},
      {"the next one, measured backwards", {0, 0}, {10, 0}, 5, {20, 0}, {10, 0}, -5, 1},
      {"back over the first one", {0, 0}, {10, 0}, 5, {10, 0}, {5, 0}, -10, 2},
      {"no common extension line", {0, 0}, {10, 0}, 5, {30, 0}, {40, 0}, 5, 2},
      {"vertical, the next one up", {0, 0}, {0, 10}, 5, {0, 10}, {0, 25}, 5, 1},
      {"turned by 30 degrees, the next one", Polar(0, 30), Polar(10, 30), 5, Polar(10, 30), Polar(25, 30), 5, 1},
      {"turned by 30 degrees, from one start", Polar(0, 30), Polar(10, 30), 5, Polar(0, 30), Polar(25, 30), 9, 2},
      // Without extension lines they stand across the dimension line: the
      // second one starts lower down on the first one's second line.
      {"no extension lines, the next one lower", {0, 0}, {10, 0}, 0, {10, -5}, {20, -5}, 0, 1},
  };
  for (const Row& row : rows) {
    Ref<Object> first = Linear("first", row.a1, row.b1, row.offset1, {"shared", "own1"});
    Ref<Object> second = Linear("second", row.a2, row.b2, row.offset2, {"shared", "own2"});
    std::string reference;
    EXPECT_EQ(TypeOfPair(*first, *second, &reference), row.type) << row.what;
    EXPECT_EQ(reference, "shared") << row.what;
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(DimensionTest, LinearPairsMeetWithinTheDistanceTolerance) {
  Ref<Object> first = Linear("first", Point(0, 0), Point(10, 0), 5, {"shared", "own1"});
  Ref<Object> second = Linear("second", Point(10.0005, 0), Point(20, 0), 5, {"shared", "own2"});
  EXPECT_EQ(TypeOfPair(*first, *second), 2);
  sim::drafting::SetTolerance(DibDistanceTolerance, 0.001);
  EXPECT_EQ(TypeOfPair(*first, *second), 1);
}

TEST_F(DimensionTest, AngularPairsByTheTurnOfTheirOtherSides) {
  struct Row {
    const char* what;
    double from1, to1, from2, to2;
    ZYNDrwDimSystemType type;
  } rows[] = {
      {"the next sector", 0, 30, 30, 60, 1},
      {"the sector before", 0, 30, -40, 0, 1},
      {"from the same side, wider", 0, 30, 0, 60, 2},
      {"from the same side, narrower", 0, 90, 0, 45, 2},
      {"from the same side, obtuse", 0, 120, 0, 60, 2},
      {"from the same far side", 40, 100, 70, 100, 2},
      {"no side in common", 0, 30, 45, 90, 1},
  };
  for (const Row& row : rows) {
    Ref<Object> first = Angular("first", row.from1, row.to1, {"shared", "own1"});
    Ref<Object> second = Angular("second", row.from2, row.to2, {"shared", "own2"});
    EXPECT_EQ(TypeOfPair(*first, *second), row.type) << row.what;
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(DimensionTest, AngularSidesAgreeWithinTheAngleTolerance) {
  Ref<Object> first = Angular("first", 0, 30, {"shared", "own1"});
  Ref<Object> second = Angular("second", 0.01, 60, {"shared", "own2"});
  EXPECT_EQ(TypeOfPair(*first, *second), 1);
  sim::drafting::SetTolerance(DibAngleTolerance, 0.001);  // radians: 0.01 degree is within
  EXPECT_EQ(TypeOfPair(*first, *second), 2);
}

TEST_F(DimensionTest, DegenerateGeometryHasAnAnswer) {
  // A linear dimension of no length, an angular one of no radius.
  Ref<Object> point = Linear("point", Point(0, 0), Point(0, 0), 0, {"shared", "own1"});
  Ref<Object> next = Linear("next", Point(0, 0), Point(10, 0), 5, {"shared", "own2"});
  EXPECT_EQ(TypeOfPair(*point, *next), 2);
  Ref<Object> collapsed = Angular("collapsed", 0, 30, {"shared", "own3"});
  sim::dims::SetAngularPoints(*collapsed, Point(0, 0), Point(0, 0), Point(0, 0), 30);
  Ref<Object> angle = Angular("angle", 0, 30, {"shared", "own4"});
  EXPECT_EQ(TypeOfPair(*collapsed, *angle), 2);
  EXPECT_EQ(TypeOfPair(*angle, *collapsed), 2);

  // Without its graphics a pair is taken as from one reference.
  angle->Get<sim::dims::DimensionFacet>()->dimensionLine = nullptr;
  EXPECT_EQ(TypeOfPair(*collapsed, *angle), 2);
  next->Get<sim::dims::DimensionFacet>()->value = nullptr;
  EXPECT_EQ(TypeOfPair(*point, *next), 2);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

}  // namespace
