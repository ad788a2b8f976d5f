// The stand-in's 3D mathematics, 2D boxes, coordinate converter, sub-paths
// by interface name and product occurrences, which the view-box tools are
// tested through.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SimDrafting.h"
#include "SimViewGeometry.h"
#include "SimWorkingContext.h"
#include "ZYN2DBoundingBox.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNMathTransformation.h"
#include "ZYNPLMOccurrenceWrapper.h"
#include "ZYNQrlBoundsToolbox.h"

namespace {

using sim::Object;
using sim::Ref;

// Checks the geometry that view-box code builds on, from plain mathematics up to conversions and
// product paths. Most cases pair a result worked out by hand with a degenerate input: a flat
// matrix, parallel plane directions, an inverted box, a converter without a view, a path without
// the wanted interface. Failure cases also check that an output argument keeps its former value,
// so such outputs start from a recognisable one.
bool Near(const ZYNMathPoint& a, const ZYNMathPoint& b) { return a.DistanceTo(b) < 1e-9; }

TEST(StandInMath, TransformationInverseUndoesItAndASingularOneHasNone) {
  const double c = std::cos(0.3), s = std::sin(0.3);
  // A rotation by 0.3 radians about z with scale 2 on all axes, so the determinant is 8 and an
  // inverse exists.
  const double m[9] = {2 * c, -2 * s, 0, 2 * s, 2 * c, 0, 0, 0, 2};
  ZYNMathTransformation t(m, ZYNMathVector(5, -1, 3));
  ZYNMathTransformation inverse;
  ASSERT_EQ(t.GetInverse(inverse), S_OK);
  for (const ZYNMathPoint& p : {ZYNMathPoint(0, 0, 0), ZYNMathPoint(1, 2, 3), ZYNMathPoint(-7, 4, 0.5)}) {
    EXPECT_TRUE(Near(inverse * (t * p), p));
    EXPECT_TRUE(Near((t * inverse) * p, p));
  }
  // The z row is zero, so all heights collapse onto one and nothing can restore them.
  const double flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
  ZYNMathTransformation untouched = ZYNMathTransformation::Translation(ZYNMathVector(1, 1, 1));
  EXPECT_EQ(ZYNMathTransformation(flat, ZYNMathVector()).GetInverse(untouched), E_FAIL);
  EXPECT_EQ(untouched, ZYNMathTransformation::Translation(ZYNMathVector(1, 1, 1)));
  // A tiny but regular matrix still has an inverse.
  const double tiny[9] = {1e-9, 0, 0, 0, 1e-9, 0, 0, 0, 1e-9};
  EXPECT_EQ(ZYNMathTransformation(tiny, ZYNMathVector()).GetInverse(inverse), S_OK);
}

TEST(StandInMath, PlaneDistanceAndProjectionAndTheDegeneratePlane) {
  const ZYNMathPlane tilted(ZYNMathPoint(0, 0, 1), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 1));
  const ZYNMathPoint p(3, 0, 3);
  // The normal is (0, -1, 1) / sqrt(2) and p lies (3, 0, 2) from the origin, giving 2 / sqrt(2) =
  // sqrt(2). Stepping back that far along the normal leads to (3, 1, 2).
  EXPECT_NEAR(tilted.DistanceTo(p), std::sqrt(2.0), 1e-12);
  ZYNMathPoint foot = tilted.Project(p);
  EXPECT_NEAR(tilted.DistanceTo(foot), 0, 1e-12);
  EXPECT_TRUE(Near(foot, ZYNMathPoint(3, 1, 2)));
  // The second direction is -3 times the first, so there is no normal; distance then answers 0 and
  // projection returns the point itself.
  const ZYNMathPlane degenerate(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(-3, 0, 0));
  EXPECT_EQ(degenerate.GetNormal(), ZYNMathVector(0, 0, 0));
  EXPECT_EQ(degenerate.DistanceTo(p), 0);
  EXPECT_EQ(degenerate.Project(p), p);
  ZYNMathVector null;
  EXPECT_EQ(null.Normalize(), E_FAIL);
  EXPECT_EQ(null, ZYNMathVector(0, 0, 0));
}

TEST(StandInBox, EmptyBoxesAddNothingAndUnionsGrow) {
  ZYN2DBoundingBox box;
  EXPECT_TRUE(box.IsEmpty());
  box += ZYN2DBoundingBox();
  EXPECT_TRUE(box.IsEmpty());
  // The arguments are xmin, xmax, ymin, ymax. The empty box must not count as a point at zero, or
  // ymin would end at 0 and not 3.
  box += ZYN2DBoundingBox(1, 2, 3, 4);
  box += ZYN2DBoundingBox(5, 1, 0, 9);  // inverted: empty
  // The union with (1, 2, 3, 4) takes xmin -1 and ymax 8 from this box and keeps xmax 2 and ymin
  // 3. The inverted box would have pulled ymin down to 1 or lower had it counted.
  box += ZYN2DBoundingBox(-1, 0, 3.5f, 8);
  float xmin, xmax, ymin, ymax;
  box.GetParameter(xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmin, -1);
  EXPECT_EQ(xmax, 2);
  EXPECT_EQ(ymin, 3);
  EXPECT_EQ(ymax, 8);
  // A box shrunk to a single point has equal limits and still counts as filled.
  EXPECT_FALSE(ZYN2DBoundingBox(2, 2, 3, 3).IsEmpty());
}

TEST(StandInConverter, ViewSheetAndSpaceFromThePlacementAndTheSketch) {
  Ref<Object> view = Object::Make("View");
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(100, 50), std::numbers::pi / 2, 2);
  sim::drafting::SetSketchPlane(*view, ZYNMathPoint(0, 0, 10), ZYNMathVector(0, 2, 0), ZYNMathVector(1, 1, 0));
  ZYNDrwCoordConverter converter;
  ZYNMathPoint2D out(-1, -1);
  EXPECT_EQ(converter.ViewToSheet(ZYNMathPoint2D(1, 1), out), E_FAIL);  // no base view yet
  EXPECT_EQ(out, ZYNMathPoint2D(-1, -1));
  EXPECT_EQ(converter.ModifyBaseView(nullptr), E_INVALIDARG);
  ASSERT_EQ(converter.ModifyBaseView(view), S_OK);
  // The quarter turn takes (3, 4) to (-4, 3), scale 2 makes it (-8, 6), and the origin (100, 50)
  // gives (92, 56).
  ASSERT_EQ(converter.ViewToSheet(ZYNMathPoint2D(3, 4), out), S_OK);
  EXPECT_NEAR(out.x, 100 - 8, 1e-9);
  EXPECT_NEAR(out.y, 50 + 6, 1e-9);
  // Space along the sketch's own (here skewed) directions, and back.
  ZYNMathPoint space;
  // The directions are used at their given length: (0, 0, 10) + 3 (0, 2, 0) + 4 (1, 1, 0) = (4,
  // 10, 10).
  ASSERT_EQ(converter.ViewToSpace(ZYNMathPoint2D(3, 4), space), S_OK);
  EXPECT_TRUE(Near(space, ZYNMathPoint(4, 10, 10)));
  // The sketch lies at z = 10, so the height 25 is dropped. Then x = 4 gives the second coordinate
  // 4, and 2u + 4 = 10 gives the first one 3.
  ASSERT_EQ(converter.SpaceToView(ZYNMathPoint(4, 10, 25), out), S_OK);  // off the plane: projected
  EXPECT_NEAR(out.x, 3, 1e-9);
  EXPECT_NEAR(out.y, 4, 1e-9);
  // A sketch of parallel directions gives no view point.
  sim::drafting::SetSketchPlane(*view, ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(2, 0, 0));
  // Setting the view still succeeds with such a sketch; the failure appears only when a space
  // point is converted.
  ASSERT_EQ(converter.ModifyBaseView(view), S_OK);
  out = ZYNMathPoint2D(-1, -1);
  EXPECT_EQ(converter.SpaceToView(ZYNMathPoint(1, 0, 0), out), E_FAIL);
  EXPECT_EQ(out, ZYNMathPoint2D(-1, -1));
}

TEST(StandInPaths, SubPathUpToTheNearestElementOfANamedInterface) {
  Ref<Object> root = Object::Make("ProductOccurrence");
  root->Add<sim::plm::NavOccurrenceFacet>();
  Ref<Object> sub = Object::Make("ProductOccurrence");
  sub->Add<sim::plm::NavOccurrenceFacet>();
  Ref<Object> occurrence = Object::Make("PartOccurrence");
  occurrence->Add<sim::plm::NavRepOccurrenceFacet>();
  Ref<Object> leaf = Object::Make("View2DL");
  ZYNPathElement path = sim::drafting::PathOf({root, sub, occurrence, leaf});

  // Both root and sub carry the interface, and the search keeps the one nearest the leaf, so the
  // result is {root, sub} and not {root}.
  ZYNPathElement* upToProduct = path.GetSubPath("ZYNIPLMNavOccurrence");
  ASSERT_NE(upToProduct, nullptr);
  EXPECT_TRUE(*upToProduct == sim::drafting::PathOf({root, sub}));
  // The sub-path is a new reference that belongs to the caller.
  upToProduct->Release();
  EXPECT_EQ(path.GetSubPath("ZYNIPrtPart"), nullptr);
  EXPECT_EQ(path.GetSubPath("NoSuchInterface"), nullptr);
  EXPECT_EQ(path.GetSubPath(nullptr), nullptr);

  ZYNPathElement* toOccurrence = path.GetSubPath("ZYNIPLMNavRepOccurrence");
  ASSERT_NE(toOccurrence, nullptr);
  ZYNPLMOccurrenceWrapper wrapper(toOccurrence), father;
  ASSERT_EQ(wrapper.GetFather(father), S_OK);
  ZYNPathElement* built = father.BuildPathElement(toOccurrence);
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(*built == sim::drafting::PathOf({root, sub}));
  built->Release();
  ZYNPathElement elsewhere = sim::drafting::PathOf({leaf});
  // The father can only be cut out of a path that contains it; one holding just the leaf gives
  // null.
  EXPECT_EQ(father.BuildPathElement(&elsewhere), nullptr);
  toOccurrence->Release();
}

TEST(StandInBounds, SphereOfVisualisedPoints) {
  Ref<Object> product = Object::Make("ProductOccurrence");
  ZYN3DBoundingSphere sphere;
  EXPECT_EQ(ZYNQrlBoundsToolbox::Get3DVisuObjectBoudingSphere(product, sphere), E_FAIL);
  auto* points = product->Add<sim::plm::VisuPointsFacet>();
  // Without the facet the call fails, but a facet with no points succeeds and reports an empty
  // sphere.
  ASSERT_EQ(ZYNQrlBoundsToolbox::Get3DVisuObjectBoudingSphere(product, sphere), S_OK);
  EXPECT_EQ(sphere.GetState(), ZYN3DBoundingSphere::Empty);
  points->points = {{0, 0, 0}, {2, 0, 0}, {1, 3, 0}};
  ASSERT_EQ(ZYNQrlBoundsToolbox::Get3DVisuObjectBoudingSphere(product, sphere), S_OK);
  EXPECT_EQ(sphere.GetState(), ZYN3DBoundingSphere::Bounded);
  ZYNMathPoint centre(sphere.GetCenter()[0], sphere.GetCenter()[1], sphere.GetCenter()[2]);
  // Compared without a tolerance, so rounding in the centre or radius must not leave a point
  // outside.
  for (const ZYNMathPoint& p : points->points) EXPECT_LE(p.DistanceTo(centre), sphere.GetRadius());
  // The squared distance would be 1e600, beyond what a double can hold, and the sphere reports
  // itself as infinite while the call still succeeds.
  points->points = {{0, 0, 0}, {1e300, 0, 0}};
  ASSERT_EQ(ZYNQrlBoundsToolbox::Get3DVisuObjectBoudingSphere(product, sphere), S_OK);
  EXPECT_EQ(sphere.GetState(), ZYN3DBoundingSphere::Infinite);
}

}  // namespace
