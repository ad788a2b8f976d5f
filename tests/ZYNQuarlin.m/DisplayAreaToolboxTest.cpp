// The display area of views: its corners (defined, from the visual bounds,
// or grown), setting it from points in space, and bringing views and their
// sheet back into show mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "LayoutViewFixture.h"
#include "SimDraftingViewFeatures.h"
#include "SimTolerances.h"
#include "SimViewMakeup.h"
#include "SimVisu.h"
#include "SimVisuModes.h"
#include "ViewGeometryFixture.h"
#include "ZYNDbcDisplayAreaToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZynTest.h"

namespace {

using layoutview::TestLayoutViewContext;
using sim::Object;
using sim::Ref;
using sim::drafting::ReframeAreaFacet;
using sim::visu::VisPropertiesFacet;

// The sign bit is clear, so SUCCEEDED accepts this code just like S_OK. The tests therefore
// compare the exact HRESULT; a mere success check would not tell a grown area from an exact one.
constexpr HRESULT kGrown = 0x00040202;
// Matters where the area has to come from the visual bounds. An area that is defined is read
// without it, as the cases that pass kSheet alone show.
constexpr std::uint64_t kCompute = 0x2;
// Bit 63 asks for the corners in sheet coordinates instead of view coordinates. The 64-bit operand
// is needed because shifting a plain int that far is undefined.
constexpr std::uint64_t kSheet = std::uint64_t{1} << 63;

// Lower corner first, then upper corner. This is not the argument order of ZYN2DBoundingBox, which
// takes both x values before both y values.
struct Corners {
  double x1, y1, x2, y2;
};
::testing::AssertionResult Near(const ZYNMathPoint2D points[2], const Corners& c) {
  // An absolute tolerance: sines and cosines of a quarter turn leave tiny rounding residues, so
  // exact comparison would fail on the turned cases.
  const double eps = 1e-9;
  if (std::abs(points[0].x - c.x1) > eps || std::abs(points[0].y - c.y1) > eps || std::abs(points[1].x - c.x2) > eps ||
      std::abs(points[1].y - c.y2) > eps)
    return ::testing::AssertionFailure() << "(" << points[0].x << ", " << points[0].y << ") (" << points[1].x << ", "
                                         << points[1].y << ") instead of (" << c.x1 << ", " << c.y1 << ") (" << c.x2
                                         << ", " << c.y2 << ")";
  return ::testing::AssertionSuccess();
}

// The drawing of the view-geometry tests: its front view stands at (200,
// 100) of the sheet, its elements cover [0, 50] x [-5, 20].
class DisplayArea : public viewgeometry::ViewDocument {
 protected:
  // Two views serve the tests. The inherited one sits on a real sheet and has elements; the layout
  // view stands alone, and its context lets a test script the bounds, the converter and the sheet.
  // Both areas start undefined, so a test that needs a defined one calls Define first.
  DisplayArea() {
    area = view->Add<ReframeAreaFacet>();
    layoutView = Object::Make("View2DL");
    layoutView->name = "Layout view";
    layoutArea = layoutView->Add<ReframeAreaFacet>();
    layoutContext = layoutView->Add<TestLayoutViewContext>();
  }
  HRESULT Points(ZYNBaseUnknown* object, std::uint64_t flags) {
    // Both corners are preset to a value that no case expects. A call that fails without writing
    // is then visible, and corners left from the previous case cannot pass for a result.
    points[0] = points[1] = ZYNMathPoint2D(-7, -7);
    return ZYNDbcDisplayAreaToolbox::GetDisplayAreaPoints(path, ZYNBaseUnknown_var(object), flags, points);
  }
  // Writes the facet directly, without going through the toolbox. Negative sides are accepted
  // here, which is how the tests produce an area whose origin is its upper corner.
  void Define(ReframeAreaFacet* facet, ZYNMathPoint2D origin, double width, double height) {
    facet->defined = true;
    facet->origin = origin;
    facet->width = width;
    facet->height = height;
  }
  ReframeAreaFacet* area;
  Ref<Object> layoutView;
  ReframeAreaFacet* layoutArea;
  TestLayoutViewContext* layoutContext;
  // Stays empty. Its address is what counts: one test checks that this very object reaches the
  // bounds call.
  ZYNPathElement path;
  ZYNMathPoint2D points[2];
};

// A defined area is the origin plus its sides: (10, 20) with 30 x 40 ends at (40, 60). On the
// sheet the view origin is added, giving (210, 120) and (240, 160). Turned a quarter at scale 2, a
// point (x, y) lands at (200 - 2y, 100 + 2x), so (10, 20) becomes (160, 120) and (40, 60) becomes
// (80, 180). The corners then have to be put in order again, after the turn and not before.
TEST_F(DisplayArea, DefinedAreaInViewOrSheetCoordinates) {
  struct Case {
    const char* name;
    ZYNMathPoint2D origin;
    double width, height;
    std::uint64_t flags;
    double angle, scale;
    Corners expected;
  };
  const double quarter = std::numbers::pi / 2;
  const Case cases[] = {
      {"view coordinates", {10, 20}, 30, 40, kCompute, 0, 1, {10, 20, 40, 60}},
      {"negative sides: the corners in order", {40, 60}, -30, -40, kCompute, 0, 1, {10, 20, 40, 60}},
      {"on the sheet", {10, 20}, 30, 40, kSheet, 0, 1, {210, 120, 240, 160}},
      // The corners turn to (160, 120), (160, 180), (80, 180), (80, 120).
      {"on the sheet, turned a quarter at scale 2", {10, 20}, 30, 40, kSheet, quarter, 2, {80, 120, 160, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Placed anew for each case because angle and scale differ. The cases in view coordinates must
    // give the same corners wherever the view stands.
    sim::drafting::PlaceView(*view, ZYNMathPoint2D(200, 100), c.angle, c.scale);
    Define(area, c.origin, c.width, c.height);
    EXPECT_EQ(Points(view, c.flags), S_OK);
    EXPECT_TRUE(Near(points, c.expected));
  }
  // The journal is not cleared in the loop, so this covers all the cases together.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The diagonal decides, not the single sides. Sides 3 and 4 give exactly 5, which is not below the
// tolerance, so the area stays as it is. Sides 3 and 3.99 give about 4.992, so each edge moves out
// by 10: x from 10 to 0 and from 13 to 23, y from 20 to 10 and from 23.99 to 33.99.
TEST_F(DisplayArea, AreaBelowTheDistanceToleranceIsGrown) {
  // Five makes the 3-4-5 triangle fall right on the limit, where a "less than" and a "less or
  // equal" would answer differently.
  sim::drafting::SetTolerance(DibDistanceTolerance, 5.0);
  struct Case {
    const char* name;
    double width, height;
    HRESULT hr;
    Corners expected;
  };
  const Case cases[] = {
      {"diagonal as long as the tolerance", 3, 4, S_OK, {10, 20, 13, 24}},
      {"diagonal just shorter", 3, 3.99, kGrown, {0, 10, 23, 33.99}},
      {"a point", 0, 0, kGrown, {0, 10, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Define(area, ZYNMathPoint2D(10, 20), c.width, c.height);
    EXPECT_EQ(Points(view, kCompute), c.hr);
    EXPECT_TRUE(Near(points, c.expected));
  }
}

TEST_F(DisplayArea, WithoutAreaTheVisualBoundsStandForItOrTheGrownFallback) {
  Object* empty = sim::drafting::AddView(*sheet, "Empty");
  sim::drafting::PlaceView(*empty, ZYNMathPoint2D(300, 50));
  // The facet is added but left undefined. Without it the call would fail for want of a display
  // area and never come to the fallback.
  empty->Add<ReframeAreaFacet>();
  struct Case {
    const char* name;
    Object* view;
    std::uint64_t flags;
    HRESULT hr;
    Corners expected;
    int falseAssertions;
  };
  // On the sheet the bounds [0, 50] x [-5, 20] move by (200, 100) to (200, 95) and (250, 120). For
  // the empty view the point (0, 0) is first taken to (300, 50) and then grown by 10, which gives
  // (290, 40) and (310, 60). Failing bounds still end in a success code, so a caller learns of
  // them through the HRESULT only as a grown area.
  const Case cases[] = {
      {"bounds of the shown elements", view, kCompute, S_OK, {0, -5, 50, 20}, 0},
      {"bounds on the sheet", view, kCompute | kSheet, S_OK, {200, 95, 250, 120}, 0},
      // Nothing bounds the view: the point at (0, 0), grown.
      {"empty bounds", empty, kCompute, kGrown, {-10, -10, 10, 10}, 0},
      {"empty bounds on the sheet: around the view origin", empty, kCompute | kSheet, kGrown, {290, 40, 310, 60}, 0},
      // The view's bounds refuse flags without 0x2: the failure is reported
      // and the grown area answered.
      {"failing bounds", view, 0, kGrown, {-10, -10, 10, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The assertion counts are read from the journal, so it is emptied to make them belong to this
    // case alone.
    sim::Journal::Clear();
    EXPECT_EQ(Points(c.view, c.flags), c.hr);
    EXPECT_TRUE(Near(points, c.expected));
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

TEST_F(DisplayArea, BoundsAreAskedWithTheMaskedFlagsThePathAndTheContextBit) {
  // The arguments are x from, x to, y from, y to, so this box has the corners (1, 2) and (5, 9).
  layoutContext->bounds = ZYN2DBoundingBox(1, 5, 2, 9);
  struct Case {
    const char* name;
    std::uint64_t flags;
    bool contextSpecific;
    std::uint64_t asked;
  };
  // The first case reveals the mask: of all 64 bits, 63, 61, 11, 6, 3 and 1 get through. Bits 2, 4
  // and 62 are not among them, so the third case asks with 0. Bit 11, 0x800, is also set by the
  // toolbox itself when the context is specific, even if the caller did not pass it.
  const Case cases[] = {
      {"every bit", ~std::uint64_t{0}, false, 0xA00000000000084AULL},
      {"context bit added", kCompute, true, kCompute | 0x800},
      {"bits outside the mask dropped", 0x4 | 0x10 | (std::uint64_t{1} << 62), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The context appends each request to these lists. Emptying them lets the size check below
    // prove that the bounds are asked exactly once per call.
    layoutContext->boundsFlags.clear();
    layoutContext->boundsContexts.clear();
    layoutContext->contextSpecific = c.contextSpecific;
    EXPECT_EQ(Points(layoutView, c.flags), S_OK);
    EXPECT_TRUE(Near(points, {1, 2, 5, 9}));
    ASSERT_EQ(layoutContext->boundsFlags.size(), 1u);
    EXPECT_EQ(layoutContext->boundsFlags[0], c.asked);
    // Compares addresses: the caller's own path must arrive, not a copy of it.
    EXPECT_EQ(layoutContext->boundsContexts[0], reinterpret_cast<std::uintptr_t>(&path));
  }
}

TEST_F(DisplayArea, UnusableBoundsGiveTheGrownFallback) {
  // A NaN makes every ordered comparison false, so a test for "from greater than to" does not
  // notice it. That is why it has a case beside the inverted box.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    ZYN2DBoundingBox bounds;
    HRESULT answer;
  };
  const Case cases[] = {
      {"inverted box", ZYN2DBoundingBox(5, 1, 2, 9), S_OK},
      {"NaN in the box", ZYN2DBoundingBox(1, nan, 2, 9), S_OK},
      {"bounds answered S_FALSE", ZYN2DBoundingBox(1, 5, 2, 9), S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layoutContext->bounds = c.bounds;
    layoutContext->boundsAnswer = c.answer;
    HRESULT hr = Points(layoutView, kCompute);
    EXPECT_EQ(hr, kGrown);
    // With S_FALSE the box itself is still used, but grown: (1, 2) and (5, 9) become (-9, -8) and
    // (15, 19). An inverted box or one with a NaN is dropped, and the point (0, 0) is grown
    // instead.
    if (c.answer == S_FALSE)
      EXPECT_TRUE(Near(points, {-9, -8, 15, 19}));
    else
      EXPECT_TRUE(Near(points, {-10, -10, 10, 10}));
  }
}

TEST_F(DisplayArea, FailuresLeaveTheCornersUntouched) {
  // This view has an area but no context, and the next one a context but no area, so each lacks
  // exactly one of the two things the toolbox needs.
  Ref<Object> bare = Object::Make("View2DL");
  bare->Add<ReframeAreaFacet>();
  Ref<Object> withoutArea = Object::Make("View2DL");
  withoutArea->Add<TestLayoutViewContext>();
  struct Case {
    const char* name;
    Object* view;
    std::uint64_t flags;
    // The kind of assertion tells the failures apart: a null handler for an object or interface
    // that is not there, a false assertion for a call that answered with a failure.
    int nullHandlers, falseAssertions;
  };
  layoutArea->failure = E_FAIL;
  // Not used by the cases below. It makes the last call of the test fail for its null output
  // pointer alone, since the area of this view can be read.
  Define(area, ZYNMathPoint2D(0, 0), 10, 10);
  const Case cases[] = {
      {"no view", nullptr, kCompute, 1, 0},
      {"no context", bare, kCompute, 1, 0},
      {"no display area", withoutArea, kCompute, 1, 0},
      {"the area cannot be read", layoutView, kCompute, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    EXPECT_EQ(Points(c.view, c.flags), E_UNEXPECTED);
    EXPECT_EQ(points[0], ZYNMathPoint2D(-7, -7));
    EXPECT_EQ(points[1], ZYNMathPoint2D(-7, -7));
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
  // On the sheet, the converter must be based on the view.
  sim::Journal::Clear();
  // The area is made readable again before the converter is made to fail, so the next failure can
  // only come from the converter.
  layoutArea->failure = S_OK;
  Define(layoutArea, ZYNMathPoint2D(0, 0), 10, 10);
  layoutContext->converterAnswer = E_FAIL;
  EXPECT_EQ(Points(layoutView, kSheet), E_UNEXPECTED);
  EXPECT_EQ(points[0], ZYNMathPoint2D(-7, -7));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(Points(layoutView, kCompute), S_OK) << "in view coordinates no converter is needed";

  sim::Journal::Clear();
  EXPECT_EQ(ZYNDbcDisplayAreaToolbox::GetDisplayAreaPoints(path, ZYNBaseUnknown_var(view), kCompute, nullptr),
            E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// ---------------------------------------------------------------------------
// Setting the area from two points in space

TEST_F(DisplayArea, AreaFromTwoPointsTakenIntoTheViewInEitherOrder) {
  struct Case {
    const char* name;
    ZYNMathPoint sketchOrigin;
    ZYNMathVector first, second;
    ZYNMathPoint a, b;
    ZYNMathPoint2D origin;
    double width, height;
  };
  // The origin takes the smaller value of each coordinate and may be neither of the points. On x =
  // 5 the point (7, 1, 8) becomes (1, 8) and (9, 4, 2) becomes (4, 2), hence the origin (1, 2),
  // width 3 and height 6. The view's place on the sheet, (200, 100), does not enter into it.
  const Case cases[] = {
      {"sketch on z = 0", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {40, 60, 0}, {10, 20, 0}, {10, 20}, 30, 40},
      // The view's x runs along space y, its y along z; x is dropped.
      {"sketch on x = 5", {5, 0, 0}, {0, 1, 0}, {0, 0, 1}, {7, 1, 8}, {9, 4, 2}, {1, 2}, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::drafting::SetSketchPlane(*view, c.sketchOrigin, c.first, c.second);
    for (bool swapped : {false, true}) {
      // Reset for both orders, so that the second call has to define the area itself and cannot
      // lean on the first.
      area->defined = false;
      const ZYNMathPoint& p = swapped ? c.b : c.a;
      const ZYNMathPoint& q = swapped ? c.a : c.b;
      EXPECT_EQ(ZYNDbcDisplayAreaToolbox::SetReframeAreaFromTwoPoints(ZYNBaseUnknown_var(view), p, q), S_OK);
      EXPECT_TRUE(area->defined);
      EXPECT_NEAR(area->origin.x, c.origin.x, 1e-12);
      EXPECT_NEAR(area->origin.y, c.origin.y, 1e-12);
      EXPECT_NEAR(area->width, c.width, 1e-12);
      EXPECT_NEAR(area->height, c.height, 1e-12);
    }
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A converter that could not be based on the view used to give a wrong area
// with S_OK.
TEST_F(DisplayArea, AreaIsNotSetFromPointsThatCannotBeTakenIntoTheView) {
  Ref<Object> withoutArea = Object::Make("View2DL");
  withoutArea->Add<TestLayoutViewContext>();
  Ref<Object> parallel = Object::Make("View2DL");
  parallel->Add<TestLayoutViewContext>();
  auto* parallelArea = parallel->Add<ReframeAreaFacet>();
  // The second direction is twice the first, so the two span no plane and a point has no unique
  // coordinates in them.
  sim::drafting::SetSketchPlane(*parallel, ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(2, 0, 0));
  struct Case {
    const char* name;
    Object* view;
    ReframeAreaFacet* area;
    int nullHandlers, falseAssertions;
  };
  layoutContext->converterAnswer = E_FAIL;
  // S_FALSE passes a SUCCEEDED check, so this answer would slip through if the toolbox tested the
  // setter that way.
  area->setAnswer = S_FALSE;  // anything but 0 is a failure
  const Case cases[] = {
      {"no view", nullptr, nullptr, 1, 0},
      {"no display area", withoutArea, nullptr, 1, 0},
      {"the converter fails", layoutView, layoutArea, 0, 1},
      {"a sketch of parallel directions", parallel, parallelArea, 0, 1},
      {"the area refuses", view, area, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    EXPECT_EQ(ZYNDbcDisplayAreaToolbox::SetReframeAreaFromTwoPoints(ZYNBaseUnknown_var(c.view), ZYNMathPoint(1, 2, 0),
                                                                    ZYNMathPoint(5, 7, 0)),
              E_UNEXPECTED);
    // The first two cases have no area to look at. For the others a failure must leave it
    // undefined.
    if (c.area) {
      EXPECT_FALSE(c.area->defined);
    }
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

// ---------------------------------------------------------------------------
// Show mode

// A record that answers the read without a show attribute.
class SilentProperties : public ZYNIVisProperties {
 public:
  // Success with the values left as they were passed in. The HRESULT alone therefore does not
  // prove that a show attribute was read, and the toolbox has to check the values as well.
  HRESULT GetPropertiesAtt(ZYNVisPropertiesValues&, ZYNVisPropertyType, int, int, int) override { return S_OK; }
  HRESULT SetPropertiesAtt(ZYNVisPropertiesValues&, ZYNVisPropertyType, int, int, int) override { return S_OK; }
};

// Adds show attributes to the view and the sheet. In this attribute 0 means shown and 1 hidden, so
// a test hides an object by writing 1.
class ShowMode : public DisplayArea {
 protected:
  ShowMode() {
    viewShow = view->Add<VisPropertiesFacet>();
    sheetShow = sheet->Add<VisPropertiesFacet>();
  }
  // One string per commit, in the order of the commits: "Front=0 / Front" is the event with the
  // show value it carries, then the objects. A commit that fails leaves no entry here.
  static std::vector<std::string> Commits() {
    std::vector<std::string> out;
    for (const sim::Entry& e : sim::Journal::Of("visu.commit")) out.push_back(e["events"] + " / " + e["objects"]);
    return out;
  }
  VisPropertiesFacet* viewShow;
  VisPropertiesFacet* sheetShow;
};

TEST_F(ShowMode, HiddenObjectIsShownAndCommittedShownOneIsLeftAlone) {
  viewShow->show = 1;
  EXPECT_EQ(ZYNDbcDisplayAreaToolbox::SetObjectInShowMode(ZYNIVisProperties_var(view)), S_OK);
  EXPECT_EQ(viewShow->show, 0);
  EXPECT_EQ(viewShow->writes, 1);
  EXPECT_EQ(Commits(), std::vector<std::string>{"Front=0 / Front"});

  sim::Journal::Clear();
  EXPECT_EQ(ZYNDbcDisplayAreaToolbox::SetObjectInShowMode(ZYNIVisProperties_var(view)), S_OK);
  // Still the one write of the first call: the state is read first, and an object already shown
  // costs neither a write nor a commit.
  EXPECT_EQ(viewShow->writes, 1) << "nothing written";
  EXPECT_TRUE(Commits().empty()) << "nothing committed";
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ShowMode, FailuresOfTheShowModeAreUnexpected) {
  Ref<Object> silent = Object::Make("DrwAnnotation");
  silent->Add<SilentProperties>();
  struct Case {
    const char* name;
    ZYNBaseUnknown* object;
    HRESULT readAnswer, writeAnswer, commitAnswer;
    bool manager;
    int nullHandlers, pointers, falseAssertions;
    int show;  // afterwards
  };
  // The last column shows how far each call came. Up to a failing write the object stays hidden.
  // Without a manager, or with a failing commit, it is already 0: the write comes before the
  // commit and is not taken back.
  const Case cases[] = {
      {"no properties", nullptr, S_OK, S_OK, S_OK, true, 1, 0, 0, 1},
      {"read fails", view, E_FAIL, S_OK, S_OK, true, 0, 0, 1, 1},
      {"no show attribute read", silent, S_OK, S_OK, S_OK, true, 0, 0, 1, 1},
      {"write fails", view, S_OK, E_FAIL, S_OK, true, 0, 0, 1, 1},
      {"no visualisation manager", view, S_OK, S_OK, S_OK, false, 0, 1, 0, 0},
      {"commit fails", view, S_OK, S_OK, E_FAIL, true, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    // Restored for each case, since a case that fails after the write leaves the view shown, and a
    // shown view would end the next call early with S_OK.
    viewShow->show = 1;
    viewShow->answer = c.readAnswer;
    viewShow->setAnswer = c.writeAnswer;
    sim::visu::SetCommitAnswer(c.commitAnswer);
    sim::visu::SetVisManagerAvailable(c.manager);
    EXPECT_EQ(ZYNDbcDisplayAreaToolbox::SetObjectInShowMode(ZYNIVisProperties_var(c.object)), E_UNEXPECTED);
    EXPECT_EQ(viewShow->show, c.show);
    EXPECT_TRUE(Commits().empty());
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

TEST_F(ShowMode, ViewsOfTheSheetThroughTheirMakeUpsLastFirstThenTheSheet) {
  Object* top = sim::drafting::AddView(*sheet, "Top", ZYNDrwViewTop);
  top->Add<VisPropertiesFacet>()->show = 1;
  Object* side = sim::drafting::AddView(*sheet, "Side", ZYNDrwViewLeft);
  auto* sideShow = side->Add<VisPropertiesFacet>();
  sideShow->show = 1;
  // The make-up has to start hidden, or there would be nothing to commit for it in the list below.
  Object* frame = sim::drafting::AddMakeup(*side, "Side frame", true);
  viewShow->show = 1;
  sheetShow->show = 1;

  // Any view of the sheet will do as the entry: the toolbox goes from it to its sheet and walks
  // all the views listed there, not just the one passed.
  EXPECT_EQ(ZYNDbcDisplayAreaToolbox::RestoreViewShowState(ZYNBaseUnknown_var(top)), S_OK);
  EXPECT_EQ(Commits(), (std::vector<std::string>{"Side frame=0 / Side frame", "Top=0 / Top", "Front=0 / Front",
                                                 "Sheet.1=0 / Sheet.1"}));
  EXPECT_EQ(sideShow->show, 1) << "a view with a make-up is shown through it";
  EXPECT_EQ(frame->Get<VisPropertiesFacet>()->show, 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The views of a sheet as a test lists them.
class ListedViews : public ZYNIDbsViewsOfComponent {
 public:
  HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override {
    return E_NOTIMPL;
  }
  // The one list that answers; the other three return E_NOTIMPL. Entries are appended in the order
  // of the vector, which the toolbox then walks from the end.
  HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter*) override {
    for (ZYNBaseUnknown* v : views) out.Append(ZYNBaseUnknown_var(v));
    return S_OK;
  }
  HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override {
    return E_NOTIMPL;
  }
  HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override {
    return E_NOTIMPL;
  }
  int IsViewsOfComponentProvider() override { return 1; }
  std::vector<ZYNBaseUnknown*> views;  // not owned
};

TEST_F(ShowMode, EntriesThatCannotBeShownAreReportedAndSkipped) {
  // A layout sheet listing a view, an element that is no view and a view
  // that cannot be shown.
  Ref<Object> layoutSheet = Object::Make("LayoutSheetOfTest");
  layoutSheet->name = "Layout sheet";
  layoutSheet->Add<sim::drafting::SheetFacet>();
  auto* listed = layoutSheet->Add<ListedViews>();
  auto* layoutSheetShow = layoutSheet->Add<VisPropertiesFacet>();
  layoutSheetShow->show = 1;
  layoutContext->sheet = layoutSheet;
  // Makes the layout view count as a view when the toolbox walks the list. The annotation below
  // has no such facet and so is reported with a null handler.
  layoutView->Add<sim::drafting::ViewFacet>();
  auto* layoutShow = layoutView->Add<VisPropertiesFacet>();
  layoutShow->show = 1;
  Ref<Object> stranger = Object::Make("DrwAnnotation");
  viewShow->show = 1;
  viewShow->setAnswer = E_FAIL;
  // Walked from the end, the failing view and the stranger come before the layout view, so its
  // commit proves that the walk goes on after both.
  listed->views = {layoutView.get(), stranger.get(), view};

  EXPECT_EQ(ZYNDbcDisplayAreaToolbox::RestoreViewShowState(ZYNBaseUnknown_var(layoutView)), S_OK);
  EXPECT_EQ(layoutShow->show, 0);
  EXPECT_EQ(layoutSheetShow->show, 0);
  EXPECT_EQ(Commits(), (std::vector<std::string>{"Layout view=0 / Layout view", "Layout sheet=0 / Layout sheet"}));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 2) << "the failing view: its write, then its show mode";

  // The sheet that cannot be shown fails the whole.
  sim::Journal::Clear();
  // Both are hidden again, because objects already shown would be left alone and the sheet's
  // failing write would never be reached.
  layoutShow->show = 1;
  layoutSheetShow->show = 1;
  layoutSheetShow->setAnswer = E_FAIL;
  EXPECT_EQ(ZYNDbcDisplayAreaToolbox::RestoreViewShowState(ZYNBaseUnknown_var(layoutView)), E_UNEXPECTED);
  EXPECT_EQ(layoutShow->show, 0) << "the views shown before stay shown";
}

TEST_F(ShowMode, SheetAndItsViewsMustBeReachable) {
  // Each of these objects stops the call one step later: no context, a sheet that cannot list
  // views, an empty list, and at last a sheet with a view but no visualisation properties of its
  // own.
  Ref<Object> bare = Object::Make("View2DL");
  Ref<Object> viewless = Object::Make("LayoutSheetOfTest");
  viewless->Add<sim::drafting::SheetFacet>();
  viewless->Add<ListedViews>();
  Ref<Object> unlisted = Object::Make("LayoutSheetOfTest");
  unlisted->Add<sim::drafting::SheetFacet>();
  Ref<Object> invisible = Object::Make("LayoutSheetOfTest");
  invisible->Add<sim::drafting::SheetFacet>();
  invisible->Add<ListedViews>()->views = {view};
  viewShow->show = 1;
  struct Case {
    const char* name;
    Object* view;
    Object* sheet;
    int nullHandlers, pointers, falseAssertions;
  };
  const Case cases[] = {
      {"no context", bare, nullptr, 1, 0, 0},
      {"no sheet", layoutView, nullptr, 0, 1, 0},
      {"a sheet without views of a component", layoutView, unlisted, 1, 0, 0},
      {"a sheet without views", layoutView, viewless, 0, 0, 1},
      {"a sheet without visualisation properties", layoutView, invisible, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    // A null sheet here is the case "no sheet". For the bare view the value is irrelevant, as it
    // has no context to ask.
    layoutContext->sheet = c.sheet;
    EXPECT_EQ(ZYNDbcDisplayAreaToolbox::RestoreViewShowState(ZYNBaseUnknown_var(c.view)), E_UNEXPECTED);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
  EXPECT_EQ(viewShow->show, 0) << "the views of a sheet that cannot be shown are shown first";
}

}  // namespace
