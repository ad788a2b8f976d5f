// The 3D grid and working-support group of the 2D-layout visualisation
// page: reading the grids of the selected views into the record and writing
// the defined values back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutViewFixture.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimJournal.h"
#include "SimSettings.h"
#include "SimSketcher.h"
#include "SimStandard.h"
#include "SimViewGeometry.h"
#include "SimWorkingSupports.h"
#include "ZYN2DLVisualizationEdit.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::drafting::BansenOwnerFacet;
using sim::drafting::BansenPropertiesFacet;
namespace sk = sim::sketcher;
using Values = ZYN2DLVisualizationValues;

std::vector<std::string> Names(const ZYNListValZYNUnicodeString& names) {
  std::vector<std::string> out;
  for (const ZYNUnicodeString& n : names) out.push_back(n.ToUTF8());
  return out;
}

// A 2D-layout drawing whose part has a standalone support on XY, one on YZ
// and a 3D grid with a plane on each; each view's grid has its own
// properties, is shown and lies on Plane.1 unless a test says otherwise.
class VisualizationGrid : public ::testing::Test {
 protected:
  VisualizationGrid() : drawing(sim::drafting::NewDrawing("Layout1", "Layout2DL")), part(sk::NewPart("Part1")) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1", false, "Sheet2DL");
    plane1 = sk::AddSupport(*part, sk::NewWorkingSupport("Plane.1", sk::PlaneXY()));
    plane2 = sk::AddSupport(*part, sk::NewWorkingSupport("Plane.2", sk::PlaneYZ()));
    // The order matters: the tests take sk::PlaneOf(*grid, 1) as the XY plane and
    // sk::PlaneOf(*grid, 2) as the YZ plane, and expect them to suit views in those planes.
    grid = sk::AddSupport(*part, sk::New3DGrid("Grid.1", {sk::PlaneXY(), sk::PlaneYZ(), sk::PlaneZX()}));
    sim::standard::InstallFonts({{"sss1.pfb", "SSS1"}, {"sss2.pfb", "SSS2"}}, "sss1.pfb");
  }
  // The owner facet carries both the plane the view lies in and the support its grid uses, and the
  // two may differ. View and path are appended together because reading and applying pair the
  // lists by position. With layout false the view gets another type and no Layout2DViewFacet, and
  // counts as no layout view.
  Object* View(const std::string& name, const ZYNMathPlane& plane, Object* support, bool layout = true) {
    Object* v = sim::drafting::AddView(*sheet, name, ZYNDrwViewFront, layout ? "View2DL" : "DrwView");
    auto* owner = v->Add<BansenOwnerFacet>();
    owner->plane = plane;
    owner->support = support;
    owner->displayed = true;
    v->Add<BansenPropertiesFacet>();
    if (layout) v->Add<sim::drafting::Layout2DViewFacet>();
    views.Append(ZYNBaseUnknown_var(v));
    Ref<ZYNPathElement> path = Ref<ZYNPathElement>::Adopt(new ZYNPathElement(part.get()));
    path->AddChildElement(v);
    paths.Append(ZYNBaseUnknown_var(path.get()));
    return v;
  }
  static BansenOwnerFacet& Owner(Object* v) { return *v->Get<BansenOwnerFacet>(); }
  static BansenPropertiesFacet& Grid(Object* v) { return *v->Get<BansenPropertiesFacet>(); }
  Values Read(HRESULT expected = S_OK) {
    Values values;
    EXPECT_EQ(ReadGridValues(views, paths, values), expected);
    return values;
  }
  // The user's grid options: labels top and left, reference 0, automatic
  // size, overrun 2.5, font SSS2 of 5 mm.
  static void SetOptions() {
    const char* repo = "ZYN2DLToolsOptions";
    // The display option is off although the fixture's views are displayed, so a read that took
    // the display from here would show in _gridDisplay. Top without bottom corresponds to a stored
    // horizontal 1, left without right to a stored vertical 0.
    for (auto [key, value] : {std::pair{"3DGridDisplay", 0},
                              {"3DGridLabelTop", 1},
                              {"3DGridLabelBottom", 0},
                              {"3DGridLabelLeft", 1},
                              {"3DGridLabelRight", 0},
                              {"3DGridLabelPosReference", 0},
                              {"3DGridAutoGridSize", 1}})
      sim::settings::SetInt(repo, key, value);
    sim::settings::SetDouble(repo, "3DGridOverrun", 2.5);
    sim::settings::SetDouble(repo, "3DGridFontSize", 5.0);
    sim::settings::SetText(repo, "3DGridFontName", "SSS2");
  }

  Ref<Object> drawing;
  Ref<Object> part;
  Object* sheet;
  Object* plane1;
  Object* plane2;
  Object* grid;
  ZYNListValZYNBaseUnknown_var views, paths;
};

// ------------------------------------------------------------------ read

TEST_F(VisualizationGrid, AgreeingViewsGiveDefinedValuesAndTheOfferedSupports) {
  // Both grids hold the same values of their own. Among the states, 8 marks a value the views
  // agree on; later tests add 32 for a mixed value and 16 for one that is shown but read-only.
  Object* a = View("View.1", sk::PlaneXY(), plane1);
  Object* b = View("View.2", sk::PlaneXY(), plane1);
  for (Object* v : {a, b}) {
    Grid(v).horizontalLabels = 1;  // top only
    Grid(v).verticalLabels = 0;    // left only
    Grid(v).positionReference = 1;
    Grid(v).overrun = 1.5;
    Grid(v).automaticSize = true;
    Grid(v).fontName = "Exotic";  // no font of the standard
    Grid(v).fontSize = 4.2;       // no size of the standard
  }
  Values v = Read();
  EXPECT_EQ(v._gridVisibility, 2);
  // Both views lie in XY, so the grid is offered through its one fitting plane and named with it.
  // Plane.2 lies in YZ, suits neither view and is left out.
  EXPECT_EQ(Names(v._gridSupportNames), (std::vector<std::string>{"Grid.1 (Grid.1.XY)", "Plane.1"}));
  EXPECT_EQ(v._gridSupportIcons.Size(), 2);
  EXPECT_EQ(v._gridDisplayState, 8);
  EXPECT_TRUE(v._gridDisplay);
  EXPECT_EQ(v._gridSupportState, 8);
  EXPECT_EQ(v._gridSupportName.ToUTF8(), "Plane.1");
  for (int state : {v._gridLabelTopState, v._gridLabelBottomState, v._gridLabelLeftState, v._gridLabelRightState,
                    v._gridAutoSizeState, v._gridLabelReferenceState, v._gridOverrunState, v._gridFontNameState,
                    v._gridFontSizeState})
    EXPECT_EQ(state, 8);
  EXPECT_TRUE(v._gridLabelTop);
  EXPECT_FALSE(v._gridLabelBottom);
  EXPECT_TRUE(v._gridLabelLeft);
  EXPECT_FALSE(v._gridLabelRight);
  EXPECT_TRUE(v._gridAutoSize);
  // For a layout view the record holds the opposite of the stored number: stored 1 reads as 0
  // here, and a record value of 1 is written as reference=0 in a later test.
  EXPECT_EQ(v._gridLabelReference, 0);  // stored 1: the sheet
  EXPECT_EQ(v._gridOverrun, 1.5);
  EXPECT_EQ(v._gridFontName.ToUTF8(), "Exotic");
  EXPECT_EQ(v._gridFontSize, 4.2);
  // The grid's font and size join the standard's, once.
  EXPECT_EQ(Names(v._fontNames), (std::vector<std::string>{"SSS1", "SSS2", "Exotic"}));
  // Positions count from 1, so equality with the size means 4.2 was put at the end. Both views
  // have it, yet the total is 20: 19 sizes of the standard and one more.
  EXPECT_EQ(v._fontSizes.Locate(4.2), v._fontSizes.Size());
  EXPECT_EQ(v._fontSizes.Size(), 20);
  EXPECT_TRUE(v._gridOptionsEnabled);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Starting from two equal views, one property of the second is changed and then all states are
// checked, so a difference that spills over into a neighbouring value fails as well as one that
// goes unnoticed.
TEST_F(VisualizationGrid, EachValueThatASecondViewDoesNotShareIsMixedAlone) {
  struct Case {
    const char* what;
    std::function<void(Object*)> change;
    int Values::*state;
  };
  // A new grid shows labels on all four sides, and each direction is one stored number: horizontal
  // 0 keeps just the bottom labels and 1 just the top, vertical 0 keeps just the left and 1 just
  // the right. Setting horizontal to 0 therefore removes top while bottom still agrees, which is
  // why the top case uses 0 and the bottom case 1.
  const Case cases[] = {
      {"display", [](Object* v) { Owner(v).displayed = false; }, &Values::_gridDisplayState},
      {"top", [](Object* v) { Grid(v).horizontalLabels = 0; }, &Values::_gridLabelTopState},
      {"bottom", [](Object* v) { Grid(v).horizontalLabels = 1; }, &Values::_gridLabelBottomState},
      {"left", [](Object* v) { Grid(v).verticalLabels = 1; }, &Values::_gridLabelLeftState},
      {"right", [](Object* v) { Grid(v).verticalLabels = 0; }, &Values::_gridLabelRightState},
      {"automatic size", [](Object* v) { Grid(v).automaticSize = true; }, &Values::_gridAutoSizeState},
      {"label reference", [](Object* v) { Grid(v).positionReference = 1; }, &Values::_gridLabelReferenceState},
      {"overrun", [](Object* v) { Grid(v).overrun = 1e-9; }, &Values::_gridOverrunState},
      {"font name", [](Object* v) { Grid(v).fontName = "SSS2"; }, &Values::_gridFontNameState},
      {"font size", [](Object* v) { Grid(v).fontSize = 5; }, &Values::_gridFontSizeState},
      {"support", [](Object* v) { Owner(v).support = nullptr; }, &Values::_gridSupportState},
  };
  const std::vector<int Values::*> all = {
      &Values::_gridDisplayState,        &Values::_gridLabelTopState,   &Values::_gridLabelBottomState,
      &Values::_gridLabelLeftState,      &Values::_gridLabelRightState, &Values::_gridAutoSizeState,
      &Values::_gridLabelReferenceState, &Values::_gridOverrunState,    &Values::_gridFontNameState,
      &Values::_gridFontSizeState,       &Values::_gridSupportState};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    views = {};
    paths = {};
    View("View.1", sk::PlaneXY(), plane1);
    Object* second = View("View.2", sk::PlaneXY(), plane1);
    c.change(second);
    Values v = Read();
    for (int Values::*state : all) {
      // A mixed display leaves the support read-only.
      const int expected =
          state == c.state ? 32
                           : (c.state == &Values::_gridDisplayState && state == &Values::_gridSupportState ? 16 : 8);
      EXPECT_EQ(v.*state, expected);
    }
  }
}

TEST_F(VisualizationGrid, PlanesOfOneGridAgreeAndOfferTheGrid) {
  // The supports are two different objects, the XY and the YZ plane, but they count as agreeing
  // because both belong to Grid.1. The name shown is then the grid's.
  Object* top = View("View.1", sk::PlaneXY(), sk::PlaneOf(*grid, 1));
  View("View.2", sk::PlaneYZ(), sk::PlaneOf(*grid, 2));
  Values v = Read();
  EXPECT_EQ(v._gridSupportState, 8);
  EXPECT_EQ(v._gridSupportName.ToUTF8(), "Grid.1");
  // No single plane of the grid fits both views, so the grid is listed without a plane name.
  // Plane.1 suits View.1 and Plane.2 suits View.2: a standalone support is offered once it fits
  // one of the views.
  EXPECT_EQ(Names(v._gridSupportNames), (std::vector<std::string>{"Grid.1", "Plane.1", "Plane.2"}));

  // Two standalone supports do not agree; nor does a plane with a support.
  Owner(top).support = plane1;
  v = Read();
  EXPECT_EQ(v._gridSupportState, 32);
  EXPECT_EQ(v._gridSupportName.ToUTF8(), "");
  // A hidden grid's support is only shown.
  Owner(top).displayed = false;
  // Positions count from 1, so this is the second view. With both displays off the display agrees
  // again, while the supports still differ; read-only 16 takes precedence over mixed 32.
  Owner(dynamic_cast<Object*>(views[2].get())).displayed = false;
  v = Read();
  EXPECT_EQ(v._gridDisplayState, 8);
  EXPECT_EQ(v._gridSupportState, 16);
}

TEST_F(VisualizationGrid, ViewsThatAreNoLayoutViewsOfferTheGridWithoutSupports) {
  // View.1 has a support and View.2 has none, and one is enough to keep the group visible. When it
  // is taken away at the end no view has any, and the visibility goes from 2 to 4.
  View("View.1", sk::PlaneXY(), plane1, false);
  View("View.2", sk::PlaneXY(), nullptr, false);
  Values v = Read();
  EXPECT_EQ(v._gridVisibility, 2);
  EXPECT_EQ(v._gridSupportNames.Size(), 0);
  EXPECT_EQ(v._gridSupportState, 4);
  EXPECT_EQ(v._gridLabelReferenceState, 16);
  EXPECT_EQ(v._gridLabelReference, 1);  // what any grid outside a layout gives

  Owner(dynamic_cast<Object*>(views[1].get())).support = nullptr;
  EXPECT_EQ(Read()._gridVisibility, 4);
}

TEST_F(VisualizationGrid, LayoutViewsWithoutNamedSupportsHideTheGroupAndTheApplyWritesNothing) {
  Object* v1 = View("View.1", sk::PlaneXY(), plane1);
  sk::SupportSetOf(*part).supports.clear();
  Values v = Read();
  EXPECT_EQ(v._gridVisibility, 4);
  // The display becomes a defined value that differs from the view's, which an apply would write
  // if the group were shown. Hidden, the group is passed over and the answer is still S_OK.
  v._gridDisplayState = 8;
  v._gridDisplay = false;
  EXPECT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_TRUE(Owner(v1).writes.empty());
}

TEST_F(VisualizationGrid, GridsWithoutOwnPropertiesShowTheUsersOptions) {
  SetOptions();
  for (const char* name : {"View.1", "View.2"}) {
    Object* v = View(name, sk::PlaneXY(), plane1);
    Owner(v).ownProperties = false;
    // Each grid gets a different font, so reading the grids would make the font name mixed. State
    // 8 with SSS2 shows that the value came from the options.
    Grid(v).fontName = name;  // not read
  }
  Values v = Read();
  EXPECT_EQ(v._gridFontNameState, 8);
  EXPECT_EQ(v._gridFontName.ToUTF8(), "SSS2");
  EXPECT_EQ(v._gridFontSize, 5);
  EXPECT_EQ(v._gridOverrun, 2.5);
  EXPECT_TRUE(v._gridLabelTop);
  EXPECT_FALSE(v._gridLabelBottom);
  EXPECT_TRUE(v._gridAutoSize);
  EXPECT_TRUE(v._gridDisplay);  // the owner's, not the options'
}

TEST_F(VisualizationGrid, OptionsAreEnabledOnlyWhenAGridLiesOnACartesianSupport) {
  // A 3D grid itself is a support whose grid is not cartesian.
  Object* a = View("View.1", sk::PlaneXY(), grid);
  View("View.2", sk::PlaneXY(), grid);
  EXPECT_FALSE(Read()._gridOptionsEnabled);
  Owner(a).support = plane1;
  EXPECT_TRUE(Read()._gridOptionsEnabled);
}

TEST_F(VisualizationGrid, ViewsThatCannotBeReadAreLeftOutAndReported) {
  View("View.1", sk::PlaneXY(), plane1);
  Object* failing = View("View.2", sk::PlaneXY(), plane1);
  // One unreadable value drops the whole grid from the read, not just that value, so the overrun
  // of 9 set on the next line does not make the overrun mixed.
  Grid(failing).fontSizeReadAnswer = E_FAIL;
  Grid(failing).overrun = 9;
  Object* bare = View("View.3", sk::PlaneXY(), plane1);
  bare->Remove(IID_ZYNIDibBansenProperties);
  Object* pathless = View("View.4", sk::PlaneXY(), plane1);
  Grid(pathless).overrun = 9;
  paths[4] = ZYNBaseUnknown_var(pathless);  // no path
  Ref<Object> stranger = Object::Make("DrwText");
  views.Append(ZYNBaseUnknown_var(stranger.get()));
  paths.Append(ZYNBaseUnknown_var(stranger.get()));
  Values v = Read();
  EXPECT_EQ(v._gridOverrunState, 8);  // the two views with overrun 9 do not count
  // Five reports in all: three for objects of the wrong kind, and one each for the failing read of
  // View.2 and the missing interface of View.3.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // The entry that is no path, in the read and among the supports offered,
  // and the object that is no view.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);

  // Lists of different lengths: only the font lists are read.
  sim::Journal::Clear();
  // Five views now face four paths, so they can no longer be paired and no grid is read. The two
  // font names left are the installed ones, with none joined from a grid.
  paths.RemovePosition(5);
  v = Read(E_UNEXPECTED);
  EXPECT_EQ(v._gridVisibility, 4);
  EXPECT_EQ(v._fontNames.Size(), 2);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// ----------------------------------------------------------------- apply

TEST_F(VisualizationGrid, OnlyDefinedValuesThatDifferAreWrittenAndChangedGridsRefreshed) {
  Object* a = View("View.1", sk::PlaneXY(), plane1);
  Object* b = View("View.2", sk::PlaneXY(), plane1);
  Grid(b).overrun = 4;
  Values v = Read();
  ASSERT_EQ(v._gridOverrunState, 32);
  v._gridLabelTop = false;  // both grids show all labels
  v._gridFontSize = 7;
  // The apply goes by the state, which is still 32, so the new number is ignored and the second
  // view keeps its 4.
  v._gridOverrun = 1;  // mixed: not written
  v._gridDisplay = true;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  for (Object* o : {a, b}) {
    // Turning top off leaves the bottom labels, hence horizontal=0. The display is absent because
    // it was on already. Two values changed in each grid, but its owner is refreshed once.
    EXPECT_EQ(Grid(o).writes, (std::vector<std::string>{"horizontal=0", "fontSize=7"}));
    EXPECT_EQ(Owner(o).writes, std::vector<std::string>{"refresh"});
  }
  EXPECT_EQ(Grid(b).overrun, 4);

  // The same record again changes nothing, so refreshes nothing.
  for (Object* o : {a, b}) Owner(o).writes.clear();
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  for (Object* o : {a, b}) EXPECT_TRUE(Owner(o).writes.empty());

  // Read back: what was written is what the page shows.
  Values back = Read();
  EXPECT_EQ(back._gridLabelTopState, 8);
  EXPECT_FALSE(back._gridLabelTop);
  EXPECT_EQ(back._gridFontSize, 7);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisualizationGrid, AGridFollowingTheOptionsTakesThemAsItsOwnBeforeTheChange) {
  SetOptions();
  Object* a = View("View.1", sk::PlaneXY(), plane1);
  Owner(a).ownProperties = false;
  Grid(a).horizontalLabels = 3;
  Grid(a).verticalLabels = 3;
  Grid(a).positionReference = 1;  // reads as 0, like the options
  Values v = Read();
  // The label reference is the one value changed, yet the options must go into the grid first.
  // Otherwise the grid would stop following them and show its old stored labels, size and font in
  // place of what the page displayed.
  v._gridLabelReference = 1;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  // The entries up to fontSize=5 are the options being copied: top alone gives horizontal=1, left
  // alone gives vertical=0. The copy writes no reference, since the stored 1 already means the
  // options' 0. The last entry is the change itself, record value 1 stored as 0.
  EXPECT_EQ(Grid(a).writes,
            (std::vector<std::string>{"horizontal=1", "horizontal=1", "vertical=0", "vertical=0", "overrun=2.5",
                                      "automatic=1", "font=SSS2", "fontSize=5", "reference=0"}));
  EXPECT_EQ(Owner(a).writes, (std::vector<std::string>{"display=1", "refresh"}));

  // Nothing changed: the grid keeps following the options.
  Grid(a).writes.clear();
  Owner(a).writes.clear();
  Values unchanged = Read();
  ASSERT_EQ(ApplyGridValues(views, paths, unchanged), S_OK);
  EXPECT_TRUE(Grid(a).writes.empty());
}

TEST_F(VisualizationGrid, SwitchingAutomaticSizeOffGivesAGridWithoutExtentItsDefaultSize) {
  Object* a = View("View.1", sk::PlaneXY(), plane1);
  Object* b = View("View.2", sk::PlaneXY(), plane1);
  for (Object* o : {a, b}) {
    Grid(o).automaticSize = true;
    auto* context = o->Add<layoutview::TestLayoutViewContext>();
    // The box takes the x range before the y range: x from 1 to 3 and y from 2 to 4 give the
    // corners (1,2) and (3,4) of the expected size.
    context->bounds = ZYN2DBoundingBox(1, 3, 2, 4);
  }
  Grid(b).explicitSize = true;
  Values v = Read();
  v._gridAutoSize = false;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_EQ(Grid(a).writes, (std::vector<std::string>{"automatic=0", "size=(1,2)-(3,4)"}));
  EXPECT_EQ(Grid(b).writes, std::vector<std::string>{"automatic=0"});

  // Without a path the size cannot be given: reported, the grid refreshed.
  Grid(a).automaticSize = true;
  Grid(a).writes.clear();
  Owner(a).writes.clear();
  // With the view standing where its path should be, the lists still have equal lengths, so the
  // apply starts and fails at the size. Automatic size is already off by then, which is why the
  // refresh must still follow.
  paths[1] = views[1];
  v._gridSupportState = 16;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_EQ(Grid(a).writes, std::vector<std::string>{"automatic=0"});
  EXPECT_EQ(Owner(a).writes, std::vector<std::string>{"refresh"});
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(VisualizationGrid, AFailingWriteEndsTheViewButItsEarlierChangesAreRefreshed) {
  Object* a = View("View.1", sk::PlaneXY(), plane1);
  Object* b = View("View.2", sk::PlaneXY(), plane1);
  // This failure falls in the middle of the writes: overrun comes before the font name, the font
  // size after it. View.1 keeps overrun=3 and gets no font size, View.2 gets all three values, and
  // the apply as a whole still answers S_OK.
  Grid(a).fontNameWriteAnswer = E_FAIL;
  Values v = Read();
  v._gridOverrun = 3;
  v._gridFontName = "SSS2";
  v._gridFontSize = 7;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_EQ(Grid(a).writes, std::vector<std::string>{"overrun=3"});
  EXPECT_EQ(Owner(a).writes, std::vector<std::string>{"refresh"});
  EXPECT_EQ(Grid(b).writes, (std::vector<std::string>{"overrun=3", "font=SSS2", "fontSize=7"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  // A display that cannot be written ends the view before anything else.
  sim::Journal::Clear();
  Owner(b).displayWriteAnswer = E_FAIL;
  Grid(b).writes.clear();
  Owner(b).writes.clear();
  // The display is written ahead of the grid's values. When that write fails, the overrun of 5
  // does not reach View.2, and as nothing changed there is no refresh either.
  v._gridDisplay = false;
  v._gridOverrun = 5;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_TRUE(Grid(b).writes.empty());
  EXPECT_TRUE(Owner(b).writes.empty());
}

TEST_F(VisualizationGrid, AGridOnASupportThatIsNotCartesianHasOnlyItsDisplayWritten) {
  Object* a = View("View.1", sk::PlaneXY(), grid);
  Values v = Read();
  v._gridDisplay = false;
  v._gridOverrun = 3;
  // Marks the overrun as defined, so the missing write below is due to the support and not to the
  // state.
  v._gridOverrunState = 8;
  v._gridSupportState = 16;
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_TRUE(Grid(a).writes.empty());
  EXPECT_EQ(Owner(a).writes, (std::vector<std::string>{"display=0", "refresh"}));
}

TEST_F(VisualizationGrid, ATargetGridGivesEachViewItsCompatiblePlane) {
  Object* top = View("View.1", sk::PlaneXY(), plane1);
  Object* side = View("View.2", sk::PlaneYZ(), sk::PlaneOf(*grid, 2));  // on the grid's plane already
  Values v = Read();
  // The read finds a standalone support and a plane of the grid, which is mixed. The state is set
  // to defined by hand, as a mixed support would not be written.
  v._gridSupportState = 8;
  v._gridSupportName = "Grid.1";
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  // View.1 moves to the grid's XY plane and has its display written too, although it was on.
  // View.2 is on its fitting plane already and gets no write, not even a refresh.
  EXPECT_EQ(Owner(top).support.get(), sk::PlaneOf(*grid, 1));
  EXPECT_EQ(Owner(top).writes, (std::vector<std::string>{"support", "display=1", "refresh"}));
  EXPECT_EQ(Owner(side).support.get(), sk::PlaneOf(*grid, 2));
  EXPECT_TRUE(Owner(side).writes.empty());

  // A standalone target goes only to the views it suits.
  for (Object* o : {top, side}) Owner(o).writes.clear();
  // Plane.1 lies in XY and fits View.1 alone. That View.2 keeps its plane of the grid is neither
  // an error nor reported.
  v._gridSupportName = "Plane.1";
  ASSERT_EQ(ApplyGridValues(views, paths, v), S_OK);
  EXPECT_EQ(Owner(top).support.get(), plane1);
  EXPECT_EQ(Owner(side).support.get(), sk::PlaneOf(*grid, 2));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisualizationGrid, ASupportNotOfferedOrListsOfDifferentLengthsWriteNothing) {
  Object* a = View("View.1", sk::PlaneXY(), plane1);
  Values v = Read();
  v._gridDisplay = false;
  v._gridSupportName = "Plane.9";
  EXPECT_EQ(ApplyGridValues(views, paths, v), E_UNEXPECTED);
  v._gridSupportName = "Plane.1";
  // The support name is valid again, so the refusal now comes from two paths facing one view. Each
  // refusal adds one report, hence the 2 below.
  paths.Append(paths[1]);
  EXPECT_EQ(ApplyGridValues(views, paths, v), E_UNEXPECTED);
  EXPECT_TRUE(Owner(a).writes.empty());
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

}  // namespace
