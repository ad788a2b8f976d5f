// The plane's distance is signed by its normal, and documents are found by
// their class at the root of a path.
#include <gtest/gtest.h>

#include "SimObject.h"
#include "ZYNDocument.h"
#include "ZYNMathPlane.h"

namespace {

TEST(PlaneSignedDistance, PositiveOnTheSideOfTheNormalNegativeBehind) {
  const ZYNMathPlane up(ZYNMathPoint(0, 0, 1), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
  const ZYNMathPlane down(ZYNMathPoint(0, 0, 1), ZYNMathVector(0, 1, 0), ZYNMathVector(1, 0, 0));
  struct Case {
    ZYNMathPoint point;
    double up, down;
  };
  const Case cases[] = {{{5, -2, 4}, 3, -3}, {{0, 0, -1}, -2, 2}, {{7, 7, 1}, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(up.DistanceTo(c.point), c.up);
    EXPECT_DOUBLE_EQ(down.DistanceTo(c.point), c.down);
  }
  // Directions of any length: the distance is in lengths of space.
  const ZYNMathPlane long_(ZYNMathPoint(0, 0, 0), ZYNMathVector(3, 0, 0), ZYNMathVector(0, 5, 0));
  EXPECT_DOUBLE_EQ(long_.DistanceTo(ZYNMathPoint(1, 1, -2)), -2);
}

TEST(PlaneSignedDistance, DocumentIsKnownByItsClass) {
  sim::Ref<ZYNDocument> document = sim::Ref<ZYNDocument>::Adopt(new ZYNDocument());
  sim::Ref<sim::Object> drawing = sim::Object::Make("DrwDrawing");
  EXPECT_EQ(ZYNSysDynamicCast<ZYNDocument>(document.get()), document.get());
  EXPECT_EQ(ZYNSysDynamicCast(drawing.get(), ZYNDocument::MetaObject()), nullptr);
}

}  // namespace
