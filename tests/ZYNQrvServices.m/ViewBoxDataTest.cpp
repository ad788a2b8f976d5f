// The 3D data of view boxes and the 2D data of the views that show them.
#include <gtest/gtest.h>

#include "SimTolerances.h"
#include "SimViewBox.h"
#include "SimViewGeometry.h"
#include "ZYNDbcViewBox.h"
#include "ZYNDbcViewTools.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::viewbox::ModelViewBoxFacet;

// Compares each component with an absolute tolerance of 1e-9, because edges and origins come out
// of multiplied directions and halved lengths, where rounding may leave a tiny difference.
void ExpectNear(const ZYNMathVector& got, const ZYNMathVector& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.z, want.z, 1e-9);
}

// A model box of edges 100 (across front views), 50 (across side views)
// and 20 (across top views), its axis position at (10, 20, 30), reached
// through the view-box object.
class ViewBoxData : public ::testing::Test {
 protected:
  ViewBoxData() : model(sim::viewbox::NewModelViewBox(100, 50, 20)) {
    Model().position = ZYNMathPoint(10, 20, 30);
    // The new box starts with one reference owned by its creator. The dbi handle has to take its
    // own reference before Release gives that one up; in the other order the box would be
    // destroyed before the tests could use it.
    auto* box =
        new ZYNDbcViewBox(ZYNIDibViewBox_var(static_cast<ZYNBaseUnknown*>(model.get())), ZYNMathTransformation(), 1);
    dbi = static_cast<ZYNBaseUnknown*>(box);
    box->Release();
    view = Object::Make("View");
    // Scale 2 at (300, 150) is what the 2D tests divide by: the place of the view comes back as
    // (150, 75).
    sim::drafting::PlaceView(*view, ZYNMathPoint2D(300, 150), 0, 2);
  }
  // Returns the live facet, so a change to an edge, mode or answer shows in the next read, through
  // the model or through dbi.
  ModelViewBoxFacet& Model() { return sim::viewbox::ModelBoxOf(*model); }
  ZYNIDibViewBox_var Dib() { return ZYNIDibViewBox_var(static_cast<ZYNBaseUnknown*>(model.get())); }
  ZYNBaseUnknown_var View() { return ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(view.get())); }

  Ref<Object> model;
  ZYNIDbiViewBox_var dbi;
  Ref<Object> view;
};

TEST_F(ViewBoxData, EdgesFollowThePrincipalViewAndTheOriginTheAxisMode) {
  // Turned axis: horizontal along y, vertical along z, depth along x.
  Model().axis = ZYNMath3x3Matrix(ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1), ZYNMathVector(1, 0, 0));
  struct Case {
    int principal;
    double u, v, w;  // lengths of the three edges
  };
  // Front and rear look across dimension 0, left and right across 1, top
  // and bottom across 2; the horizontal edge is that of the view on the
  // right, the vertical one that of the view above.
  const Case cases[] = {{1, 50, 20, 100}, {6, 50, 20, 100}, {2, 100, 20, 50},
                        {3, 100, 20, 50}, {4, 50, 100, 20}, {5, 50, 100, 20}};
  // Case 1 traced: the edges are 50 along y, 20 along z and 100 along x. In mode 1 the origin is
  // the axis position itself. In mode 0 it moves half the depth forward and half of the other two
  // edges back: (10 + 50, 20 - 25, 30 - 10) = (60, -5, 20).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.principal);
    Model().principal = c.principal;
    for (int mode : {1, 0}) {
      Model().mode = mode;
      ZYNMathPoint origin;
      ZYNMathVector u, v, w;
      ASSERT_EQ(ZYNDbcViewTools::GetViewBox3DData(Dib(), origin, u, v, w), S_OK);
      ExpectNear(u, ZYNMathVector(0, c.u, 0));
      ExpectNear(v, ZYNMathVector(0, 0, c.v));
      ExpectNear(w, ZYNMathVector(c.w, 0, 0));
      const ZYNMathPoint expected =
          mode == 0 ? ZYNMathPoint(10 + c.w / 2, 20 - c.u / 2, 30 - c.v / 2) : ZYNMathPoint(10, 20, 30);
      ExpectNear(origin - ZYNMathPoint(), expected - ZYNMathPoint());
    }
  }
  // The drawing-side box gives the same.
  ZYNMathPoint a, b;
  ZYNMathVector u1, v1, w1, u2, v2, w2;
  // The loops leave principal view 5 and mode 0 set, so both reads below should give the origin
  // (20, -5, -20), built from the edges 50, 100 and 20.
  ASSERT_EQ(ZYNDbcViewTools::GetViewBox3DData(Dib(), a, u1, v1, w1), S_OK);
  ASSERT_EQ(ZYNDbcViewTools::GetViewBox3DData(dbi, b, u2, v2, w2), S_OK);
  EXPECT_EQ(a, b);
  EXPECT_EQ(u1, u2);
  EXPECT_EQ(w1, w2);
}

TEST_F(ViewBoxData, AnUnreadableBoxGivesNothing) {
  const ZYNMathPoint untouched(-1, -1, -1);
  // Five reads feed the result, and each is made to fail alone. The E_FAIL of the model must come
  // back as E_UNEXPECTED, with the origin of the caller left as it was.
  for (int op : {sim::viewbox::GetRefViews, sim::viewbox::GetDim, sim::viewbox::GetAxis, sim::viewbox::GetAxisPos,
                 sim::viewbox::GetMode}) {
    SCOPED_TRACE(op);
    Model().answers[op] = E_FAIL;
    ZYNMathPoint origin = untouched;
    ZYNMathVector u, v, w;
    EXPECT_EQ(ZYNDbcViewTools::GetViewBox3DData(Dib(), origin, u, v, w), E_UNEXPECTED);
    EXPECT_EQ(ZYNDbcViewTools::GetViewBox3DData(dbi, origin, u, v, w), E_UNEXPECTED);
    EXPECT_EQ(origin, untouched);
    // Restores the answer, so that the next round fails because of its own read only.
    Model().answers[op] = S_OK;
  }
  // A principal view with no views around it (isometric).
  Model().principal = 8;
  ZYNMathPoint origin = untouched;
  ZYNMathVector u, v, w;
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox3DData(Dib(), origin, u, v, w), E_UNEXPECTED);
  EXPECT_EQ(origin, untouched);
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox3DData(ZYNIDibViewBox_var(), origin, u, v, w), E_UNEXPECTED);
  Ref<Object> notABox = Object::Make("DftViewBox");
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox3DData(ZYNIDbiViewBox_var(static_cast<ZYNBaseUnknown*>(notABox.get())), origin,
                                              u, v, w),
            E_UNEXPECTED);
  // Only the empty handle and the object that answers no view-box interface count here; the
  // failing reads above raise no null-handler assertion.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// Only the place is divided by the scale: the width and height stay the 50 and 20 of the model. In
// mode 0 half of each is then taken off the divided place, giving (150 - 25, 75 - 10) = (125, 65).
TEST_F(ViewBoxData, TheViewShowsTheBoxAtItsPlaceDividedByItsScale) {
  ZYNMathPoint2D origin;
  double width = 0, height = 0;
  ASSERT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, View(), origin, width, height), S_OK);
  EXPECT_EQ(origin, ZYNMathPoint2D(150, 75));
  EXPECT_DOUBLE_EQ(width, 50);
  EXPECT_DOUBLE_EQ(height, 20);
  Model().mode = 0;
  ASSERT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, View(), origin, width, height), S_OK);
  EXPECT_EQ(origin, ZYNMathPoint2D(125, 65));
  // Edges of zero length are an empty box, not a failure.
  Model().dims[1] = 0;
  ASSERT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, View(), origin, width, height), S_OK);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(origin, ZYNMathPoint2D(150, 65));
}

// The scale must be strictly above the tolerance, so 0.01 itself is refused, and so are zero and
// negative values. The next accepted one, 0.02, gives 300 / 0.02 = 15000 and 150 / 0.02 = 7500.
TEST_F(ViewBoxData, AScaleNotAboveTheToleranceIsRefused) {
  sim::drafting::SetTolerance(6, 0.01);
  const ZYNMathPoint2D untouched(-1, -1);
  for (double scale : {0.01, 0.005, 0.0, -2.0}) {
    SCOPED_TRACE(scale);
    sim::drafting::PlaceView(*view, ZYNMathPoint2D(300, 150), 0, scale);
    ZYNMathPoint2D origin = untouched;
    // Starting from -1, which no box here would produce, shows that a refused scale writes neither
    // the width nor the origin.
    double width = -1, height = -1;
    EXPECT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, View(), origin, width, height), E_UNEXPECTED);
    EXPECT_EQ(origin, untouched);
    EXPECT_EQ(width, -1);
  }
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(300, 150), 0, 0.02);
  ZYNMathPoint2D origin;
  double width = 0, height = 0;
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, View(), origin, width, height), S_OK);
  EXPECT_EQ(origin, ZYNMathPoint2D(15000, 7500));
}

TEST_F(ViewBoxData, MissingPiecesOfThe2DDataAreReported) {
  ZYNMathPoint2D origin;
  double width = 0, height = 0;
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox2DData(ZYNIDbiViewBox_var(), View(), origin, width, height), E_UNEXPECTED);
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, ZYNBaseUnknown_var(), origin, width, height), E_UNEXPECTED);
  Ref<Object> unplaced = Object::Make("View");
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(unplaced.get())),
                                              origin, width, height),
            E_UNEXPECTED);
  // One assertion each for the empty box, the empty view and the view that was never given a
  // place. The failing mode read below is reported by its result.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
  Model().answers[sim::viewbox::GetMode] = E_FAIL;
  EXPECT_EQ(ZYNDbcViewTools::GetViewBox2DData(dbi, View(), origin, width, height), E_UNEXPECTED);
  EXPECT_EQ(width, 0);
}

}  // namespace
