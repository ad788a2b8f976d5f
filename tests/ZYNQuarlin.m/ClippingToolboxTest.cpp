// Clipping of 2D-layout views: the back plane at the background distance,
// the clipping frame fitted to a view's content or background, and the list
// services that switch them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "LayoutViewFixture.h"
#include "SimFrame.h"
#include "SimLayoutClipping.h"
#include "SimSettings.h"
#include "SimViewGeometry.h"
#include "SimWorkingContext.h"
#include "ZYNDocument.h"
#include "ZYNEnv.h"
#include "ZYNQrlClippingToolbox.h"
#include "ZynTest.h"

namespace {

using layoutview::TestLayoutViewContext;
using sim::Object;
using sim::Ref;
using sim::drafting::BoxClippingFacet;
using sim::drafting::ClippingFacet;
using sim::drafting::LayoutSectionFacet;
using sim::drafting::OverallDimensionsFacet;

constexpr std::uint64_t kContentFlags = 2;
// This value does not fit in 32 bits, so the flags have to stay 64 bits wide all the way to the
// request, or the upper bit is lost.
constexpr std::uint64_t kBackgroundFlags = 0x200000000800ULL;
// Every ordered comparison with this value is false, so a range check lets it through or stops it
// depending on which way it is written. The tests use it to hold the services to the second.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets "ZYN_SAP_LA" for the scope.
class SectionVariable {
 public:
  SectionVariable() { ZYNPutEnv("ZYN_SAP_LA", "1"); }
  // Passing null removes the variable. The destructor does it, so the variable is also removed
  // when a failing ASSERT leaves the scope early. Copies are forbidden because the first one
  // destroyed would remove the variable under the other.
  ~SectionVariable() { ZYNPutEnv("ZYN_SAP_LA", nullptr); }
  SectionVariable(const SectionVariable&) = delete;
  SectionVariable& operator=(const SectionVariable&) = delete;
};

// The points of a box [0, 10] x [0, 4] x [z0, z1].
std::vector<ZYNMathPoint> Cuboid(double z0, double z1) {
  std::vector<ZYNMathPoint> out;
  // Two values on each axis give the eight corners. On the fixture's default plane the distance is
  // measured along z, so only z0 and z1 matter there: Cuboid(2, 4) starts 2 in front of the plane.
  for (double x : {0.0, 10.0})
    for (double y : {0.0, 4.0})
      for (double z : {z0, z1}) out.emplace_back(x, y, z);
  return out;
}

// A 2D layout of a product whose background points are set by the test, and
// 2D-layout views on the plane z = 0 with their clipping. The editor's
// UI-active path runs from the document to the layout; "ViewAxisSize" is
// set to its default.
class Clipping : public ::testing::Test {
 protected:
  Clipping() {
    document = Ref<ZYNDocument>::Adopt(new ZYNDocument());
    product = Object::Make("ProductOccurrence");
    product->Add<sim::plm::NavOccurrenceFacet>();
    points = product->Add<sim::plm::VisuPointsFacet>();
    product->Add<sim::plm::MovableFacet>();
    occurrence = Object::Make("PartOccurrence");
    occurrence->Add<sim::plm::NavRepOccurrenceFacet>();
    part = Object::Make("MechanicalPart");
    part->Add<sim::drafting::PartFacet>();
    layout = Object::Make("Layout2DL");
    editor = sim::frame::NewCurrentEditor();
    // The order counts: the document comes first, followed by the product under which the
    // background is looked for. The tests pass shorter chains to take away one of these at a time.
    SetUIActive({document.get(), product.get(), occurrence.get(), part.get(), layout.get()});
    sim::settings::SetDouble("DraftingOptions", "ViewAxisSize", 30.0);
  }
  void SetUIActive(const std::vector<ZYNBaseUnknown*>& chain) {
    ZYNPathElement& path = editor->GetUIActiveObject();
    // The path is emptied first, so a second call replaces the chain instead of lengthening it.
    path.RemoveAll();
    for (ZYNBaseUnknown* o : chain) path.AddChildElement(o);
  }
  // object holds the view, and the three plain pointers are the facets added to it. They are
  // usable only as long as the view lives and the facet is still attached.
  struct LayoutView {
    Ref<Object> object;
    ClippingFacet* clipping;
    TestLayoutViewContext* context;
    OverallDimensionsFacet* dimensions;
  };
  LayoutView NewView(const std::string& name) {
    LayoutView v;
    v.object = Object::Make("View2DL");
    v.object->name = name;
    v.clipping = v.object->Add<ClippingFacet>();
    v.context = v.object->Add<TestLayoutViewContext>();
    // The two directions are x and y, so the normal, their cross product, is +z and distances grow
    // with z.
    v.context->plane = ZYNMathPlane(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
    v.dimensions = v.object->Add<OverallDimensionsFacet>();
    return v;
  }
  static ZYNListValZYNBaseUnknown_var ListOf(const std::vector<ZYNBaseUnknown*>& objects) {
    ZYNListValZYNBaseUnknown_var list;
    // Null pointers are added too, as null handles, which is how a test puts an empty entry in the
    // middle of a list.
    for (ZYNBaseUnknown* o : objects) list.Append(ZYNBaseUnknown_var(o));
    return list;
  }
  static HRESULT BackPlane(const std::vector<ZYNBaseUnknown*>& views, unsigned char on) {
    ZYNListValZYNBaseUnknown_var list = ListOf(views);
    return ZYNQrlClippingToolbox::SetBackClippingPlane(list, on);
  }
  static HRESULT Frame(const std::vector<ZYNBaseUnknown*>& views, unsigned char on) {
    ZYNListValZYNBaseUnknown_var list = ListOf(views);
    return ZYNQrlClippingToolbox::SetClippingFrame(list, on);
  }
  // The bounds go in pairs, x before y, in the same order as those of the bounding box. The sides
  // need not be equal: Square(-2, 12, -1, 6) is 14 wide and 7 high.
  static ClippingFacet::Frame Square(double xmin, double xmax, double ymin, double ymax) {
    return {xmin, xmax, ymin, ymax};
  }

  Ref<ZYNDocument> document;
  Ref<Object> product, occurrence, part, layout;
  sim::plm::VisuPointsFacet* points;
  ZYNFrmEditor* editor;
};

// ---------------------------------------------------------------------------
// Background distance

TEST_F(Clipping, BackgroundDistanceFromTheSupportPlaneToTheNearSideOfTheBox) {
  LayoutView v = NewView("Layout view");
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint> background;
    ZYNMathPlane plane;
    double distance;
  };
  // The distance is signed and is the smallest one of the box along the plane's normal. From z =
  // 0, a box from -1 to 3 gives -1 and a box from -6 to -4 gives -6, the far face being the nearer
  // one in this sense.
  const ZYNMathPlane onZero(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
  // Swapping the two directions turns the normal to -z. Along it, a box from z = -4 to z = -2 runs
  // from 2 to 4, hence the distance 2.
  const ZYNMathPlane facingDown(ZYNMathPoint(0, 0, 0), ZYNMathVector(0, 1, 0), ZYNMathVector(1, 0, 0));
  const Case cases[] = {
      {"in front of the plane", Cuboid(2, 4), onZero, 2},
      {"straddling the plane", Cuboid(-1, 3), onZero, -1},
      {"behind the plane", Cuboid(-6, -4), onZero, -6},
      // The normal is -z: the box's near side along it is z = -2.
      {"plane facing the other way", Cuboid(-4, -2), facingDown, 2},
      // No box: measured from the origin the box would start at.
      {"no background", {}, ZYNMathPlane(ZYNMathPoint(0, 0, -3), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0)), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    points->points = c.background;
    // The same view is used for every case, so the plane has to be read anew on each call. A
    // remembered plane would give wrong distances from "plane facing the other way" on.
    v.context->plane = c.plane;
    ZYNBaseUnknown_var view(v.object.get());
    double distance = 99;
    EXPECT_EQ(ZYNQrlClippingToolbox::ComputeBackgroundDistance(view, distance), S_OK);
    EXPECT_NEAR(distance, c.distance, 1e-9);
  }
  // A path without its document is taken as it is.
  SetUIActive({product.get(), occurrence.get(), part.get(), layout.get()});
  points->points = Cuboid(2, 4);
  v.context->plane = onZero;
  ZYNBaseUnknown_var view(v.object.get());
  double distance = 99;
  EXPECT_EQ(ZYNQrlClippingToolbox::ComputeBackgroundDistance(view, distance), S_OK);
  EXPECT_NEAR(distance, 2, 1e-9);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Clipping, BackgroundDistanceFailuresLeaveTheDistance) {
  LayoutView v = NewView("Layout view");
  Ref<Object> bare = Object::Make("View2DL");
  points->points = Cuboid(2, 4);
  struct Case {
    const char* name;
    ZYNBaseUnknown* view;
    // An absent value and an empty vector are different cases: the first removes the editor and
    // ends in a pointer assertion, the second leaves an editor with an empty path and ends in a
    // false assertion.
    std::optional<std::vector<ZYNBaseUnknown*>> uiActive;  // none: no editor
    HRESULT planeAnswer;
    int nullHandlers, pointers, falseAssertions;
  };
  const Case cases[] = {
      {"no view", nullptr, std::vector<ZYNBaseUnknown*>{product.get()}, S_OK, 1, 0, 0},
      {"no context", bare, std::vector<ZYNBaseUnknown*>{product.get()}, S_OK, 1, 0, 0},
      {"no support plane", v.object, std::vector<ZYNBaseUnknown*>{product.get()}, E_FAIL, 0, 0, 1},
      {"no editor", v.object, std::nullopt, S_OK, 0, 1, 0},
      {"empty UI-active path", v.object, std::vector<ZYNBaseUnknown*>{}, S_OK, 0, 0, 1},
      {"only the document", v.object, std::vector<ZYNBaseUnknown*>{document.get()}, S_OK, 0, 0, 1},
      // The box tools report the missing product context, then this service.
      {"no product context", v.object, std::vector<ZYNBaseUnknown*>{document.get(), layout.get()}, S_OK, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    if (c.uiActive) {
      // A new editor is made for each case because the "no editor" case leaves none current for
      // those after it.
      editor = sim::frame::NewCurrentEditor();
      SetUIActive(*c.uiActive);
    } else {
      sim::frame::SetCurrentEditor(nullptr);
    }
    v.context->planeAnswer = c.planeAnswer;
    ZYNBaseUnknown_var view(c.view);
    double distance = 99;
    EXPECT_EQ(ZYNQrlClippingToolbox::ComputeBackgroundDistance(view, distance), E_UNEXPECTED);
    // The comparison is exact since the value must not have been written at all. A caller can thus
    // keep a distance from before a failed call.
    EXPECT_EQ(distance, 99);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

// ---------------------------------------------------------------------------
// Back clipping plane

TEST_F(Clipping, BackPlaneOnAtTheBackgroundDistanceNeverBelowAThousandth) {
  struct Case {
    const char* name;
    std::vector<ZYNMathPoint> background;
    // This is the distance expected in the view. A distance above zero is set as it is, even
    // 0.0005; zero and negative ones are replaced by 0.001. For Cuboid(-1, 3) the computed
    // distance is -1 and 0.001 is set.
    double set;
  };
  const Case cases[] = {
      {"in front", Cuboid(2, 4), 2},
      {"on the plane", Cuboid(0, 4), 0.001},
      {"straddling", Cuboid(-1, 3), 0.001},
      {"behind", Cuboid(-6, -4), 0.001},
      {"closer than a thousandth", Cuboid(0.0005, 1), 0.0005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    points->points = c.background;
    LayoutView v = NewView("Layout view");
    EXPECT_EQ(BackPlane({v.object}, 1), S_OK);
    EXPECT_TRUE(v.clipping->backPlaneOn);
    EXPECT_EQ(v.clipping->distanceWrites, 1);
    EXPECT_NEAR(v.clipping->backPlaneDistance, c.set, 1e-12);
  }
  // A support plane that gives no number: the distance is no number either.
  LayoutView v = NewView("Layout view");
  // The NaN in the plane's origin passes into the distance. It must end at 0.001 like a negative
  // distance, which holds for a check that asks whether the distance is above zero; one that asks
  // whether it is below would let it through.
  v.context->plane = ZYNMathPlane(ZYNMathPoint(0, 0, kNaN), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
  points->points = Cuboid(2, 4);
  EXPECT_EQ(BackPlane({v.object}, 1), S_OK);
  EXPECT_EQ(v.clipping->backPlaneDistance, 0.001);
  EXPECT_TRUE(v.clipping->backPlaneOn);
}

TEST_F(Clipping, BackPlaneActiveAlreadyOrSwitchedOffKeepsItsDistance) {
  points->points = Cuboid(2, 4);
  LayoutView active = NewView("Active");
  active.clipping->backPlaneOn = true;
  // 7 differs from the 2 that Cuboid(2, 4) would give, so a distance computed again would show.
  active.clipping->backPlaneDistance = 7;
  LayoutView inactive = NewView("Inactive");
  EXPECT_EQ(BackPlane({active.object, inactive.object}, 1), S_OK);
  EXPECT_EQ(active.clipping->distanceWrites, 0) << "not computed again";
  EXPECT_EQ(active.clipping->backPlaneDistance, 7);
  // The plane is switched on again although it was on already; only the distance is spared. The
  // clipping frame behaves differently and is not switched when it already has the wanted state.
  EXPECT_EQ(active.clipping->backPlaneSwitches, 1);
  EXPECT_TRUE(active.clipping->backPlaneOn);
  EXPECT_EQ(inactive.clipping->backPlaneDistance, 2);

  EXPECT_EQ(BackPlane({active.object, inactive.object}, 0), S_OK);
  EXPECT_FALSE(active.clipping->backPlaneOn);
  EXPECT_FALSE(inactive.clipping->backPlaneOn);
  EXPECT_EQ(active.clipping->backPlaneDistance, 7);
  // The one write dates from switching on. Switching off touches the state only, so the distance
  // is still there afterwards.
  EXPECT_EQ(inactive.clipping->distanceWrites, 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Clipping, BackPlaneOnSwitchesTheBoxClippingOffEvenForViewsSkippedLater) {
  points->points = Cuboid(2, 4);
  // The box is switched off before the state of the back plane is read. In the second row that
  // reading fails, so the view ends with neither clipping. With the steps the other way round, the
  // box would still be on.
  struct Case {
    const char* name;
    unsigned char on;
    HRESULT stateAnswer;
    bool boxOnAfter, planeOnAfter;
    int falseAssertions;
  };
  const Case cases[] = {
      {"switched on", 1, S_OK, false, true, 0},
      {"back-plane state unreadable: skipped after the box", 1, E_FAIL, false, false, 1},
      {"switched off: the box stays", 0, S_OK, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    LayoutView v = NewView("Boxed");
    auto* box = v.object->Add<BoxClippingFacet>();
    box->on = true;
    v.clipping->backPlaneStateAnswer = c.stateAnswer;
    EXPECT_EQ(BackPlane({v.object}, c.on), S_OK);
    EXPECT_EQ(box->on, c.boxOnAfter);
    EXPECT_EQ(v.clipping->backPlaneOn, c.planeOnAfter);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
  // A box that clips nothing is not switched.
  LayoutView v = NewView("Unboxed");
  // The box is added but left off, so a switch counted here would be a needless change to the
  // view.
  auto* box = v.object->Add<BoxClippingFacet>();
  EXPECT_EQ(BackPlane({v.object}, 1), S_OK);
  EXPECT_EQ(box->switches, 0);
}

TEST_F(Clipping, EntriesThatFailAreSkippedAndTheOthersGoOn) {
  points->points = Cuboid(2, 4);
  LayoutView noDistance = NewView("No distance");
  noDistance.context->planeAnswer = E_FAIL;
  LayoutView refusing = NewView("Refusing");
  refusing.clipping->setDistanceAnswer = E_FAIL;
  LayoutView good = NewView("Good");
  Ref<Object> unclipped = Object::Make("View2DL");
  // The entry that works comes last, so it is reached only if each entry before it is passed over
  // without ending the loop. The overall answer is S_OK, and failures can be seen only in the
  // assertions and in the views.
  EXPECT_EQ(BackPlane({noDistance.object, nullptr, unclipped, refusing.object, good.object}, 1), S_OK);
  EXPECT_FALSE(noDistance.clipping->backPlaneOn);
  EXPECT_FALSE(refusing.clipping->backPlaneOn);
  EXPECT_TRUE(good.clipping->backPlaneOn);
  // The plane, the distance, then the setting of the refused distance.
  EXPECT_EQ(zyntest::FalseAssertions(), 3);

  sim::Journal::Clear();
  // An empty list is not an error: both services answer S_OK and report nothing.
  ZYNListValZYNBaseUnknown_var none;
  EXPECT_EQ(ZYNQrlClippingToolbox::SetBackClippingPlane(none, 1), S_OK);
  EXPECT_EQ(ZYNQrlClippingToolbox::SetClippingFrame(none, 1), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Clipping, SectionsAreClippedOnlyWhenMadeOfOneViewAndTheVariableIsUnset) {
  points->points = Cuboid(2, 4);
  LayoutView plain = NewView("Plain");
  LayoutView single = NewView("Single");
  Ref<Object> sub1 = Object::Make("View2DL"), sub2 = Object::Make("View2DL");
  // What counts is the number of sub-views: one leaves the section to be clipped like a plain
  // view, two exclude it.
  single.object->Add<LayoutSectionFacet>()->subViews = {sub1.get()};
  LayoutView pair = NewView("Pair");
  pair.object->Add<LayoutSectionFacet>()->subViews = {sub1.get(), sub2.get()};
  LayoutView failing = NewView("Failing");
  failing.object->Add<LayoutSectionFacet>()->answer = E_FAIL;
  const std::vector<ZYNBaseUnknown*> all = {plain.object, single.object, pair.object, failing.object};
  for (bool variable : {false, true}) {
    SCOPED_TRACE(variable ? "ZYN_SAP_LA set" : "ZYN_SAP_LA unset");
    sim::Journal::Clear();
    // The variable exists only while this optional holds a value, so it is set in the second pass
    // alone and removed again at the end of that pass.
    std::optional<SectionVariable> set;
    if (variable) set.emplace();
    // Both passes use the same views, so their states are put back first. Otherwise a view clipped
    // in the first pass would still look clipped in the second.
    for (const LayoutView* v : {&plain, &single, &pair, &failing}) {
      v->clipping->backPlaneOn = false;
      v->clipping->frameState = 0;
    }
    EXPECT_EQ(BackPlane(all, 1), S_OK);
    EXPECT_EQ(Frame(all, 1), S_OK);
    for (const LayoutView* v : {&plain, &single, &pair, &failing}) {
      // The plain view is clipped in both passes, the section of one view only while the variable
      // is unset, and the other two in neither.
      const bool clipped = v == &plain || (v == &single && !variable);
      EXPECT_EQ(v->clipping->backPlaneOn, clipped) << v->object->name;
      EXPECT_EQ(v->clipping->frameState, clipped ? 1 : 0) << v->object->name;
    }
    // The failing list is reported by each service.
    EXPECT_EQ(zyntest::FalseAssertions(), variable ? 0 : 2);
  }
}

// ---------------------------------------------------------------------------
// Clipping frame

TEST_F(Clipping, FrameOnFitsAnUndefinedFrameToTheContentAndKeepsADefinedOne) {
  LayoutView undefined = NewView("Undefined");
  // The sides are 10 and 5, so the margins are 2 and 1, and the fitted frame runs from -2 to 12 in
  // x and from -1 to 6 in y.
  undefined.dimensions->box = ZYN2DBoundingBox(0, 10, 0, 5);
  LayoutView defined = NewView("Defined");
  defined.clipping->frameDefined = true;
  defined.clipping->frame = Square(1, 2, 3, 4);
  // This content would give a different frame, so the defined frame surviving below shows that the
  // content was not used.
  defined.dimensions->box = ZYN2DBoundingBox(0, 10, 0, 5);
  LayoutView on = NewView("On already");
  on.clipping->frameState = 1;
  on.clipping->frameDefined = true;

  EXPECT_EQ(Frame({undefined.object, defined.object, on.object}, 1), S_OK);
  // A fifth of each side added on each side.
  EXPECT_EQ(undefined.clipping->frame, Square(-2, 12, -1, 6));
  // The single request must exist before its fields are read.
  ASSERT_EQ(undefined.dimensions->requests.size(), 1u);
  // The content is asked for with an empty path, whereas the background request carries the whole
  // UI-active path.
  EXPECT_TRUE(undefined.dimensions->requests[0].path.empty());
  EXPECT_EQ(undefined.dimensions->requests[0].flags, kContentFlags);
  EXPECT_EQ(defined.clipping->frame, Square(1, 2, 3, 4));
  // No request at all means that the content of a view with a defined frame is not even measured,
  // so switching such a view on does not depend on its overall dimensions.
  EXPECT_TRUE(defined.dimensions->requests.empty());
  for (const LayoutView* v : {&undefined, &defined, &on}) EXPECT_EQ(v->clipping->frameState, 1) << v->object->name;
  EXPECT_EQ(on.clipping->frameSwitches, 0) << "on already: not switched again";

  EXPECT_EQ(Frame({undefined.object, defined.object, on.object}, 0), S_OK);
  for (const LayoutView* v : {&undefined, &defined, &on}) EXPECT_EQ(v->clipping->frameState, 0) << v->object->name;
  EXPECT_EQ(Frame({undefined.object}, 0), S_OK);
  // The two switches are one on and one off. The second call to switch off finds the state already
  // as wanted and adds none.
  EXPECT_EQ(undefined.clipping->frameSwitches, 2) << "off already: not switched again";
  EXPECT_EQ(undefined.clipping->frame, Square(-2, 12, -1, 6)) << "switching off keeps the frame";
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Clipping, FrameStatesThatCannotBeReadSkipTheView) {
  LayoutView state = NewView("State");
  state.clipping->frameStateAnswer = E_FAIL;
  LayoutView defined = NewView("Defined");
  defined.clipping->frameDefinedAnswer = E_FAIL;
  LayoutView good = NewView("Good");
  EXPECT_EQ(Frame({state.object, defined.object, good.object}, 1), S_OK);
  EXPECT_EQ(state.clipping->frameState, 0);
  // Not knowing whether a frame is defined stops the view before anything is fitted or switched,
  // since fitting might overwrite a frame the user needs. Both unreadable states are reported once
  // and the next view is still handled.
  EXPECT_EQ(defined.clipping->frameState, 0);
  EXPECT_EQ(defined.clipping->frameWrites, 0);
  EXPECT_EQ(good.clipping->frameState, 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

TEST_F(Clipping, ContentWithoutExtentGivesTheSquareOfTheViewAxisSize) {
  // A single bound without a number is enough to discard the whole box, although the other three
  // are usable.
  const float fNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    ZYN2DBoundingBox box;
    HRESULT answer;
    // The size is half the side of the square: 10 gives a square from -10 to 10, and its fifth of
    // 4 on each side makes -14 to 14. Without a value the setting is removed, and 30 is used.
    std::optional<double> axisSize;
    ClippingFacet::Frame frame;
    // The assertion concerns the size, not the content. It is raised when the size is absent,
    // negative or no number, and the default of 30 then applies. Content without extent is an
    // ordinary case and is not reported.
    int falseAssertions;
  };
  const Case cases[] = {
      // The square of side 60, widened by 12 on each side; the size is not set.
      {"empty content", ZYN2DBoundingBox(), S_OK, std::nullopt, Square(-42, 42, -42, 42), 1},
      {"content answered S_FALSE", ZYN2DBoundingBox(0, 10, 0, 5), S_FALSE, 10.0, Square(-14, 14, -14, 14), 0},
      {"inverted content", ZYN2DBoundingBox(10, 0, 0, 5), S_OK, 10.0, Square(-14, 14, -14, 14), 0},
      {"content that is no number", ZYN2DBoundingBox(0, fNaN, 0, 5), S_OK, 10.0, Square(-14, 14, -14, 14), 0},
      {"negative size", ZYN2DBoundingBox(), S_OK, -5.0, Square(-42, 42, -42, 42), 1},
      {"size that is no number", ZYN2DBoundingBox(), S_OK, kNaN, Square(-42, 42, -42, 42), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    if (c.axisSize)
      sim::settings::SetDouble("DraftingOptions", "ViewAxisSize", *c.axisSize);
    else
      sim::settings::Remove("DraftingOptions", "ViewAxisSize");
    LayoutView v = NewView("Layout view");
    v.dimensions->box = c.box;
    // In the S_FALSE case the box itself is a good one, from 0 to 10 and 0 to 5, and it must still
    // be ignored: the answer decides before the bounds do.
    v.dimensions->answer = c.answer;
    EXPECT_EQ(ZYNQrlClippingToolbox::ReframeOnViewContent(ZYNBaseUnknown_var(v.object.get())), S_OK);
    EXPECT_EQ(v.clipping->frame, c.frame);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
  // Without the repository the default is taken silently.
  sim::Journal::Clear();
  // A missing repository and a missing value both lead to the default of 30, but only the missing
  // value is reported.
  sim::settings::SetMissing("DraftingOptions");
  LayoutView v = NewView("Layout view");
  EXPECT_EQ(ZYNQrlClippingToolbox::ReframeOnViewContent(ZYNBaseUnknown_var(v.object.get())), S_OK);
  EXPECT_EQ(v.clipping->frame, Square(-42, 42, -42, 42));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Clipping, ViewAxisSizePassesThroughSinglePrecisionButForTheUpperX) {
  struct Case {
    const char* name;
    double size;
    // low is the size after rounding to a float and serves three of the bounds. high is the upper
    // x bound, which keeps the double. For 0.1 the two differ slightly, so an exact comparison
    // tells them apart.
    double low, high;  // as the bounds hold them
  };
  const Case cases[] = {
      {"a tenth", 0.1, static_cast<float>(0.1), 0.1},
      // Beyond the floats: held at the largest one.
      {"huge", 1e300, FLT_MAX, FLT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::settings::SetDouble("DraftingOptions", "ViewAxisSize", c.size);
    LayoutView v = NewView("Layout view");
    // The background service is used because it adds no margin, so the bounds can be compared with
    // the size directly. The view's content is left empty, which makes the service fall back on
    // the square.
    EXPECT_EQ(ZYNQrlClippingToolbox::ReframeOnViewBackground(ZYNBaseUnknown_var(v.object.get())), S_OK);
    EXPECT_EQ(v.clipping->frame, Square(-c.low, c.high, -c.low, c.low));
    // 1e300 lies outside the range of a float, and an unlimited conversion could end as infinity.
    // The frame must keep finite bounds.
    EXPECT_TRUE(std::isfinite(v.clipping->frame.xmax));
  }
}

TEST_F(Clipping, BackgroundReframeAsksForTheUIActivePathWithoutMargin) {
  LayoutView v = NewView("Layout view");
  // With the margin used for content, this box would become 0.2 to 5.8 in x and 0.6 to 10.4 in y,
  // so the unchanged bounds below show that none was added.
  v.dimensions->box = ZYN2DBoundingBox(1, 5, 2, 9);
  EXPECT_EQ(ZYNQrlClippingToolbox::ReframeOnViewBackground(ZYNBaseUnknown_var(v.object.get())), S_OK);
  EXPECT_EQ(v.clipping->frame, Square(1, 5, 2, 9));
  ASSERT_EQ(v.dimensions->requests.size(), 1u);
  EXPECT_EQ(v.dimensions->requests[0].flags, kBackgroundFlags);
  EXPECT_EQ(v.dimensions->requests[0].path,
            (std::vector<ZYNBaseUnknown*>{document.get(), product.get(), occurrence.get(), part.get(), layout.get()}));

  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(ZYNQrlClippingToolbox::ReframeOnViewBackground(ZYNBaseUnknown_var(v.object.get())), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The count is still that of the first call: without an editor there is no path to pass on, and
  // the service stops before it asks for the dimensions.
  EXPECT_EQ(v.dimensions->requests.size(), 1u);
}

TEST_F(Clipping, FrameIsNotTouchedWhenTheContentOrTheViewFails) {
  struct Case {
    const char* name;
    bool clipping, dimensions;
    HRESULT dimensionsAnswer, setAnswer;
    int nullHandlers, falseAssertions;
  };
  const Case cases[] = {
      {"no clipping", false, true, S_OK, S_OK, 1, 0},
      {"no overall dimensions", true, false, S_OK, S_OK, 1, 0},
      {"overall dimensions fail", true, true, E_FAIL, S_OK, 0, 1},
      {"frame refused", true, true, S_OK, E_FAIL, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    LayoutView v = NewView("Layout view");
    v.dimensions->box = ZYN2DBoundingBox(0, 10, 0, 5);
    v.dimensions->answer = c.dimensionsAnswer;
    v.clipping->setFrameAnswer = c.setAnswer;
    // The answers are set before the facets are taken away, since the pointers in v belong to
    // facets that must still be attached when written to.
    if (!c.clipping) v.object->Remove(IID_ZYNI2DLClipping);
    if (!c.dimensions) v.object->Remove(IID_ZYNI3DMOverallDimensions);
    // The answer is S_OK in every case, so a caller learns nothing from it about the frame. The
    // failure appears only as an assertion and as a frame that remains undefined.
    EXPECT_EQ(ZYNQrlClippingToolbox::ReframeOnViewContent(ZYNBaseUnknown_var(v.object.get())), S_OK);
    // Without the clipping facet there is no frame to look at, and its pointer must not be
    // followed.
    if (c.clipping) {
      EXPECT_FALSE(v.clipping->frameDefined);
    }
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
  // Switching on a view whose frame could not be fitted still switches it on.
  sim::Journal::Clear();
  LayoutView v = NewView("Layout view");
  v.object->Remove(IID_ZYNI3DMOverallDimensions);
  EXPECT_EQ(Frame({v.object}, 1), S_OK);
  // A frame that could not be fitted does not stop the switch, unlike a frame state that could not
  // be read, which skips the view.
  EXPECT_EQ(v.clipping->frameState, 1);
  EXPECT_FALSE(v.clipping->frameDefined);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(Clipping, ClippingBoxSwitchesTheFrameAndTheBackPlane) {
  points->points = Cuboid(2, 4);
  LayoutView a = NewView("A");
  a.dimensions->box = ZYN2DBoundingBox(0, 10, 0, 5);
  LayoutView b = NewView("B");
  // B starts with both clippings on and A with both off, so the same call has to switch one view
  // and leave or undo the other.
  b.clipping->frameState = 1;
  b.clipping->frameDefined = true;
  b.clipping->backPlaneOn = true;
  ZYNListValZYNBaseUnknown_var list = ListOf({a.object, b.object});
  // The first flag is for the frame and the second for the back plane. They act independently:
  // here the frames go on, A's being fitted to its content, while B's back plane goes off.
  EXPECT_EQ(ZYNQrlClippingToolbox::SetClippingBox(list, 1, 0), S_OK);
  EXPECT_EQ(a.clipping->frameState, 1);
  EXPECT_EQ(a.clipping->frame, Square(-2, 12, -1, 6));
  EXPECT_EQ(b.clipping->frameState, 1);
  EXPECT_FALSE(a.clipping->backPlaneOn);
  EXPECT_FALSE(b.clipping->backPlaneOn);
  EXPECT_EQ(ZYNQrlClippingToolbox::SetClippingBox(list, 0, 1), S_OK);
  EXPECT_EQ(a.clipping->frameState, 0);
  EXPECT_TRUE(a.clipping->backPlaneOn);
  // A's plane was off, so its distance is computed on switching on: the background starts at z = 2
  // in front of the plane z = 0.
  EXPECT_EQ(a.clipping->backPlaneDistance, 2);
  EXPECT_TRUE(b.clipping->backPlaneOn);
}

}  // namespace
