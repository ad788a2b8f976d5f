// Writing the visualisation record back to selected 2D-layout views: which
// views are written, which groups, with which values, and how the change is
// signalled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ZYNQrvServices.m/RecordingManager.h"
#include "SimAnnotations.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimLayoutVisuFilters.h"
#include "SimSettings.h"
#include "SimViewMakeup.h"
#include "VisualizationEditFixture.h"
#include "ZYN2DLVisualizationEdit.h"
#include "ZYNI2DLSheet.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Values = ZYN2DLVisualizationValues;
using visuedit::Visu;
using Writes = std::vector<std::string>;

// Entries come back in the order they were logged, reduced to one field each. The journal is
// shared by the whole process, so tests clear it right before the apply whose signals they count.
std::vector<std::string> Journal(const std::string& channel, const char* key = "object") {
  std::vector<std::string> out;
  for (const sim::Entry& e : sim::Journal::Entries())
    if (e.channel == channel) out.push_back(e[key]);
  return out;
}

// The lists views and paths run in parallel and are 1-based: entry n of one belongs to entry n of
// the other. View() extends both, and the apply may shorten both, so a test must take what it
// needs from them before applying.
class VisualizationApply : public ::testing::Test {
 protected:
  VisualizationApply() : drawing(sim::drafting::NewDrawing("Layout1", "Layout2DL")) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1", false, "Sheet2DL");
    // The apply looks for a current editor when it signals the change, so one is made here with
    // the recording manager attached to it.
    manager = RecordingManager::AttachTo(sim::frame::NewCurrentEditor());
    filters = Object::Make("VisuFilters2DL");
    shown = sim::drafting::AddVisuFilter(*filters, "Shown", 1);
    masked = sim::drafting::AddVisuFilter(*filters, "Masked", 0);
  }
  Object* View(const std::string& name, bool locked = false) {
    Object* v = visuedit::AddLayoutView(*sheet, name, locked);
    Visu(v).owner = filters.get();
    Visu(v).filters = {shown.get(), masked.get()};
    views.Append(ZYNBaseUnknown_var(v));
    ZYNPathElement path = sim::drafting::PathTo(v);
    paths.Append(ZYNBaseUnknown_var(path.Clone()));
    // The clone comes with a reference of its own and the list has taken another. Dropping the
    // first leaves the list as the owner; without this each path would outlive its test.
    paths.Items().back()->Release();
    return v;
  }
  // The fixture's own lists are handed over, not copies, so a second call in the same test works
  // on what the first one left in them.
  HRESULT Apply(const Values& v) { return ApplyVisualizationValues(views, paths, v); }
  // The facet is dereferenced unchecked, so this is for objects made by View(), which have one.
  static sim::drafting::ClippingFacet& Clipping(Object* v) { return *v->Get<sim::drafting::ClippingFacet>(); }

  Ref<Object> drawing;
  Object* sheet = nullptr;
  RecordingManager* manager = nullptr;
  Ref<Object> filters, shown, masked;
  ZYNListValZYNBaseUnknown_var views, paths;
};

// The sizes are checked before anything is written, since a view could otherwise be handled with
// the path of another.
TEST_F(VisualizationApply, ListsThatDoNotPairUpWriteNothing) {
  Object* a = View("View.1");
  // One view now stands against two paths.
  paths.Append(paths[1]);
  Values v;
  // State 8 is the one under which a group is written. The same value with state 4, 16 or 32 is
  // ignored, as a later test shows.
  v._hideIn3DState = 8;
  v._hideIn3D = true;
  EXPECT_EQ(Apply(v), E_UNEXPECTED);
  EXPECT_TRUE(Visu(a).writes.empty());
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(VisualizationApply, EntriesWithoutTheInterfaceLeaveBothListsAndNoneLeftIsAnError) {
  Object* a = View("View.1");
  Ref<Object> line = Object::Make("Line");
  // Inserting at 1 pushes the real view and its path to position 2. Both entries of the bad pair
  // have to go, or the view would end up beside the wrong path.
  views.InsertAt(1, ZYNBaseUnknown_var(line.get()));
  paths.InsertAt(1, ZYNBaseUnknown_var(Object::Make("Path").get()));
  // Kept in a handle because the pruning moves this path from position 2 to position 1.
  ZYNBaseUnknown_var pathOfA = paths[2];
  Values v;
  v._forceAnnotationState = 8;
  v._forceAnnotation = true;
  EXPECT_EQ(Apply(v), S_OK);
  ASSERT_EQ(views.Size(), 1);
  ASSERT_EQ(paths.Size(), 1);
  EXPECT_EQ(views[1].get(), static_cast<ZYNBaseUnknown*>(a));
  EXPECT_EQ(paths[1], pathOfA);
  EXPECT_EQ(zyntest::CountAssertions("", "Invalid Object in list"), 1);
  EXPECT_EQ(Visu(a).writes, (Writes{"SetVisuModeOfAnnotation(1)"}));

  ZYNListValZYNBaseUnknown_var none, nonePaths;
  none.Append(ZYNBaseUnknown_var(line.get()));
  nonePaths.Append(ZYNBaseUnknown_var(line.get()));
  // With its one entry rejected the list ends up empty, which is an error here, whereas a partly
  // pruned list above still gave S_OK.
  EXPECT_EQ(ApplyVisualizationValues(none, nonePaths, v), E_INVALIDARG);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_EQ(nonePaths.Size(), 0);
}

// The visibility in 3D is written before the locked views are taken out of the lists, and the
// other groups after it. Moving the pruning forward would lose the one write a locked view
// accepts.
TEST_F(VisualizationApply, LockedViewsGetTheVisibilityIn3DAndNothingElse) {
  Object* locked = View("View.1", true);
  Object* open = View("View.2");
  ZYNBaseUnknown_var pathOfOpen = paths[2];
  Values v;
  v._hideIn3DState = v._forceAnnotationState = v._backgroundModeState = 8;
  v._hideIn3D = v._forceAnnotation = true;
  v._backgroundModeIndex = 3;
  v._gridVisibility = 2;
  v._gridDisplayState = 8;
  // Views from the fixture start with their grid displayed, so switching it off tells a written
  // view from a skipped one.
  v._gridDisplay = false;
  sim::Journal::Clear();
  EXPECT_EQ(Apply(v), S_OK);
  // The value is inverted on its way: _hideIn3D true becomes SetVisibleIn3D(0).
  EXPECT_EQ(Visu(locked).writes, (Writes{"SetVisibleIn3D(0)"}));
  EXPECT_EQ(Visu(open).writes,
            (Writes{"SetVisibleIn3D(0)", "SetVisuModeOfAnnotation(1)", "SetBckgndDisplayModeIndex(3)"}));
  EXPECT_TRUE(locked->Get<sim::drafting::BansenOwnerFacet>()->displayed);
  EXPECT_FALSE(open->Get<sim::drafting::BansenOwnerFacet>()->displayed);
  // The locked view left both lists; only the written one is signalled.
  ASSERT_EQ(views.Size(), 1);
  EXPECT_EQ(views[1].get(), static_cast<ZYNBaseUnknown*>(open));
  EXPECT_EQ(paths[1], pathOfOpen);
  EXPECT_EQ(Journal("visu.dib.modify"), (std::vector<std::string>{"View.2"}));
}

// The error return does not mean that nothing happened: both views have already received their
// visibility when the lists turn out to be empty.
TEST_F(VisualizationApply, OnlyLockedViewsEndAfterTheVisibilityIn3DWithoutSignal) {
  Object* a = View("View.1", true);
  Object* b = View("View.2", true);
  Values v;
  v._hideIn3DState = v._forceAnnotationState = 8;
  // Not hidden, so the interface is told 1.
  v._hideIn3D = false;
  sim::Journal::Clear();
  EXPECT_EQ(Apply(v), E_INVALIDARG);
  for (Object* o : {a, b}) EXPECT_EQ(Visu(o).writes, (Writes{"SetVisibleIn3D(1)"}));
  EXPECT_EQ(views.Size(), 0);
  EXPECT_EQ(paths.Size(), 0);
  EXPECT_TRUE(Journal("visu.dib.modify").empty());
}

TEST_F(VisualizationApply, GroupsThatAreNotDefinedAreLeftAlone) {
  Object* a = View("View.1");
  // The profile and the frame start out different from the values below, so an unwanted write
  // would change something.
  Clipping(a).profile = ZYN2DLClipProfileVP(1, 2, 3, 4, 5, true);
  Clipping(a).frameState = 1;
  // The passes share one view and its counters. Nothing is reset between them because no pass may
  // write.
  for (int state : {4, 16, 32}) {
    SCOPED_TRACE(state);
    Values v;
    v._hideIn3DState = v._forceAnnotationState = v._backgroundModeState = v._background2DModeState = state;
    v._filterState = v._clippingFrameState = v._clipDisplayState = v._backClippingState = state;
    // Availability is granted so that the state alone can hold these groups back.
    v._renderingAvailable = v._subViewsAvailable = true;
    v._renderingStyleState = v._subViewsState = state;
    v._renderingMode = 2;
    v._filterIndex = 2;
    v._hideIn3D = v._forceAnnotation = v._background2DMode = true;
    v._clippingFrame = false;
    v._backClipping = true;
    // Having nothing to write is a success.
    EXPECT_EQ(Apply(v), S_OK);
    EXPECT_TRUE(Visu(a).writes.empty());
    EXPECT_EQ(Clipping(a).profileWrites, 0);
    EXPECT_EQ(Clipping(a).frameSwitches, 0);
    EXPECT_EQ(Clipping(a).backPlaneSwitches, 0);
  }
}

// The order is annotation, background mode, background 2D mode, filter, rendering mode. The
// visibility in 3D is missing from it because its state keeps the default.
TEST_F(VisualizationApply, DefinedGroupsAreWrittenInOrderToEveryView) {
  Object* a = View("View.1");
  Object* b = View("View.2");
  // The recording interface logs the call before it answers with the failure, so the refused write
  // still shows in the second view's list.
  Visu(b).background2DAnswer = E_FAIL;
  Values v;
  // _forceAnnotation itself stays at its default, hence the expected SetVisuModeOfAnnotation(0).
  v._forceAnnotationState = v._backgroundModeState = v._background2DModeState = v._filterState = 8;
  v._renderingAvailable = true;
  v._renderingStyleState = 8;
  v._renderingMode = 4;
  v._backgroundModeIndex = 2;
  v._background2DMode = true;
  v._filterIndex = 3;
  EXPECT_EQ(Apply(v), S_OK);
  // A failing background 2D mode of the second view does not stop it.
  const Writes expected = {"SetVisuModeOfAnnotation(0)", "SetBckgndDisplayModeIndex(2)", "SetBckgnd2DMode(1)",
                           "SetFilter(Masked)", "SetRenderingMode(4)"};
  EXPECT_EQ(Visu(a).writes, expected);
  EXPECT_EQ(Visu(b).writes, expected);
}

// The index is resolved again in each view's list, so a view whose list cannot be read drops out
// without affecting those after it.
TEST_F(VisualizationApply, FilterLinesDesignateTheSameEntryOfEveryViewsOwnList) {
  Object* failing = View("View.1");
  Object* a = View("View.2");
  Object* b = View("View.3");
  // The first view's list fails after its no-filter entry.
  Visu(failing).listAnswer = E_FAIL;
  Values v;
  v._filterState = 8;
  v._filterIndex = 2;
  EXPECT_EQ(Apply(v), S_OK);
  // Its list holds one entry when the failure comes back, and no filter is set from such a partial
  // list.
  EXPECT_EQ(Visu(failing).writes, Writes{});
  EXPECT_EQ(Visu(a).writes, (Writes{"SetFilter(Shown)"}));
  EXPECT_EQ(Visu(b).writes, (Writes{"SetFilter(Shown)"}));

  // No line chosen, or a line past the list: reported per view, nothing set.
  for (int index : {0, 4}) {
    SCOPED_TRACE(index);
    Visu(a).writes.clear();
    const int before = zyntest::CountAssertions("", "Invalid index");
    v._filterIndex = index;
    EXPECT_EQ(Apply(v), S_OK);
    EXPECT_TRUE(Visu(a).writes.empty());
    // Two reports for three views: the list of the first view fails before its index is looked at.
    EXPECT_EQ(zyntest::CountAssertions("", "Invalid index") - before, 2);
  }
}

// The flag depends on the whole selection: a single view outside a section makes it 0 for all of
// them.
TEST_F(VisualizationApply, FilterListsAreAskedForSectionsOnlyWhenEveryViewIsInOne) {
  Object* a = View("View.1");
  Object* b = View("View.2");
  a->Add<sim::drafting::Layout2DViewInSectionFacet>();
  Values v;
  v._filterState = 8;
  v._filterIndex = 1;
  std::vector<unsigned char> flags;
  // The stand-in logs nothing for the getters: watch the flag through a
  // view of its own.
  struct Spy : visuedit::RecordingVisu {
    HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var& out, unsigned char sections) override {
      // The flag is noted before the call is passed on, so the list is still filled as usual.
      seen->push_back(sections);
      return RecordingVisu::GetFilterList(out, sections);
    }
    std::vector<unsigned char>* seen = nullptr;
  };
  Ref<Object> spied = Object::Make("View2DL");
  // The spy writes into a local vector, which therefore has to outlive both applies.
  spied->Add<Spy>()->seen = &flags;
  spied->Add<sim::drafting::Layout2DViewInSectionFacet>();
  views.Append(ZYNBaseUnknown_var(spied.get()));
  // Any path will do: it is there to keep the two lists at the same length.
  paths.Append(paths[1]);
  EXPECT_EQ(Apply(v), S_OK);
  // View.2 was the last view outside a section. With it inside, the second apply passes 1.
  b->Add<sim::drafting::Layout2DViewInSectionFacet>();
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_EQ(flags, (std::vector<unsigned char>{0, 1}));
  EXPECT_EQ(Visu(a).writes, (Writes{"SetFilter(none)", "SetFilter(none)"}));
}

TEST_F(VisualizationApply, ClipProfileFollowsItsDisplayStateAndIsWrittenOnlyWhenChanged) {
  Object* a = View("View.1");
  Object* capture = View("View.2");
  // A view with this facet keeps its clip profile, although its values would otherwise be changed
  // like those of View.1.
  capture->Add<sim::drafting::CaptureFacet>();
  Object* unread = View("View.3");
  Clipping(unread).profileAnswer = E_FAIL;
  const ZYN2DLClipProfileVP start(1, 2, 3, 4, 5, false);
  // All three begin with the same profile, so only their facets and answers can make a difference.
  for (Object* o : {a, capture, unread}) Clipping(o).profile = start;

  Values v;
  v._clipColorState = v._clipThicknessState = v._clipLineTypeState = 8;
  v._clipColorRed = 200;
  v._clipThickness = 7;
  v._clipLineType = 2;
  v._clipDisplay = true;
  // A mixed display leaves everything, whatever the other states.
  v._clipDisplayState = 32;
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_EQ(Clipping(a).profileWrites, 0);

  v._clipDisplayState = 8;
  // With the display defined, the other properties now follow their own states, and the thickness
  // is the mixed one.
  v._clipThicknessState = 32;
  EXPECT_EQ(Apply(v), S_OK);
  // Traced from (1,2,3,4,5,false): the colour is written as a whole, red 200 with green and blue
  // at their default 0. The thickness stays 4 despite the 7 in the values, the line type goes from
  // 5 to 2, and the display becomes true.
  EXPECT_EQ(Clipping(a).profile, ZYN2DLClipProfileVP(200, 0, 0, 4, 2, true));
  EXPECT_EQ(Clipping(a).profileWrites, 1);
  EXPECT_EQ(Clipping(capture).profileWrites, 0);
  // A profile that cannot be read is not overwritten with defaults.
  EXPECT_EQ(Clipping(unread).profileWrites, 0);
  EXPECT_EQ(Clipping(unread).profile, start);
  // The same values again: nothing to give back.
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_EQ(Clipping(a).profileWrites, 1);
}

TEST_F(VisualizationApply, ClippingFrameAndBackPlaneReachTheUnlockedViews) {
  Object* locked = View("View.1", true);
  Object* open = View("View.2");
  // Locked and unlocked view start alike, so the switch counters show which of them was reached.
  for (Object* o : {locked, open}) {
    Clipping(o).frameDefined = true;
    Clipping(o).backPlaneOn = true;
  }
  Values v;
  v._clippingFrameState = v._backClippingState = 8;
  v._clippingFrame = true;
  v._backClipping = false;
  // S_OK because one unlocked view remains after the pruning.
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_EQ(Clipping(open).frameState, 1);
  EXPECT_FALSE(Clipping(open).backPlaneOn);
  EXPECT_EQ(Clipping(locked).frameSwitches, 0);
  EXPECT_EQ(Clipping(locked).backPlaneSwitches, 0);
}

// A section with a single sub-view is passed over without a report, while one whose sub-views
// cannot be read is reported. Neither keeps the remaining sections from being handled.
TEST_F(VisualizationApply, SubViewsDisplayIsSetOnSectionsOfMoreThanOneView) {
  Object* two = View("Section.1");
  Object* one = View("Section.2");
  Object* failing = View("Section.3");
  auto* s2 = two->Add<sim::drafting::LayoutSectionFacet>();
  Ref<Object> subs[] = {Object::Make("View2DL"), Object::Make("View2DL")};
  s2->subViews = {subs[0].get(), subs[1].get()};
  auto* s1 = one->Add<sim::drafting::LayoutSectionFacet>();
  s1->subViews = {subs[0].get()};
  auto* s3 = failing->Add<sim::drafting::LayoutSectionFacet>();
  s3->answer = E_FAIL;
  Values v;
  v._subViewsAvailable = true;
  v._subViewsState = 8;
  v._displaySubViews = false;
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_FALSE(s2->displaySubViews);
  EXPECT_EQ(s2->displayWrites, 1);
  EXPECT_EQ(s1->displayWrites, 0);
  EXPECT_EQ(s3->displayWrites, 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // Not offered: no section is asked.
  v._subViewsAvailable = false;
  // Called directly, without the paths. The state is still 8, so availability alone prevents a
  // second write.
  EXPECT_EQ(ApplySubViewsValue(views, v), S_OK);
  EXPECT_EQ(s2->displayWrites, 1);
}

TEST_F(VisualizationApply, SectionBoundariesTakeTheDefinedPropertiesAndDisplay) {
  Object* section = View("Section.1");
  section->Add<sim::drafting::LayoutSectionFacet>();
  auto* bounds = section->Add<sim::drafting::SectionBoundariesFacet>();
  bounds->properties = ZYN2DLSectionBoundariesVP(1, 2, 3, 4, 5);
  Object* bare = View("Section.2");
  bare->Add<sim::drafting::LayoutSectionFacet>();
  Object* sub = View("View.3");
  sub->Add<sim::drafting::Layout2DViewInSectionFacet>();
  Object* plain = View("View.4");
  // The path has two elements, drawing and sheet, which is the leading 2 in the logged boundary
  // calls.
  ZYNFrmEditor::GetCurrentEditor()->GetUIActiveObject() = sim::drafting::PathTo(sheet);

  Values v;
  // This availability selects the handling for sections, _boundDisplayAvailable the one for
  // sub-views.
  v._boundPropertiesAvailable = true;
  v._boundColorRed = 9;
  v._boundLineType = 2;
  v._boundThickness = 3;
  v._boundLineTypeState = 32;
  v._boundDisplayAll = false;
  EXPECT_EQ(Apply(v), S_OK);
  // From (1,2,3,4,5): red becomes 9, green and blue take their default 255, the mixed line type
  // stays 4, and the thickness becomes 3. Unlike in the clip profile, the line type comes before
  // the thickness here.
  EXPECT_EQ(bounds->properties, ZYN2DLSectionBoundariesVP(9, 255, 255, 4, 3));
  EXPECT_EQ(bounds->propertyWrites, 1);
  // The section without boundaries is reported and skipped; the UI-active
  // path (drawing and sheet) is passed for every view.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Path size 2, then display 0 from _boundDisplayAll.
  EXPECT_EQ(Visu(section).writes, (Writes{"ManageBoundariesOnSection(2,0,1)"}));
  EXPECT_TRUE(Visu(bare).writes.empty());
  // A view inside a section is addressed through the sub-view operation instead, with both
  // boundaries applied and both switched off.
  EXPECT_EQ(Visu(sub).writes, (Writes{"ManageBoundariesOnSectionSubView(2,1,0,1,0)"}));
  EXPECT_TRUE(Visu(plain).writes.empty());

  // Both modes at once cannot be: reported, handled as sections.
  for (Object* o : {section, sub}) Visu(o).writes.clear();
  v._boundDisplayAvailable = true;
  // The mixed display state suppresses the boundary calls, and the section already holds the
  // properties, so its write count stays at 1.
  v._boundDisplayAllState = 32;
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_EQ(zyntest::CountAssertions("", "Impossible"), 1);
  EXPECT_TRUE(Visu(section).writes.empty());
  EXPECT_TRUE(Visu(sub).writes.empty());
  EXPECT_EQ(bounds->propertyWrites, 1);
}

TEST_F(VisualizationApply, SubViewBoundariesStopAtTheFirstViewOutsideASection) {
  Object* first = View("View.1");
  Object* second = View("View.2");
  // The second view would qualify, but the first one ends the loop before it is reached.
  second->Add<sim::drafting::Layout2DViewInSectionFacet>();
  Values v;
  v._boundDisplayAvailable = true;
  // The mixed first boundary is passed with its apply flag 0. The value after that flag is still
  // the default 1, which has no say.
  v._boundDisplayFirstState = 32;
  v._boundDisplaySecond = false;
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_TRUE(Visu(first).writes.empty());
  EXPECT_TRUE(Visu(second).writes.empty());

  first->Add<sim::drafting::Layout2DViewInSectionFacet>();
  EXPECT_EQ(Apply(v), S_OK);
  // No current editor path: an empty one.
  for (Object* o : {first, second}) EXPECT_EQ(Visu(o).writes, (Writes{"ManageBoundariesOnSectionSubView(0,0,1,1,0)"}));
}

TEST_F(VisualizationApply, AnActiveLayoutSheetIsUpdatedInsteadOfEveryView) {
  View("View.1");
  Object* b = View("View.2");
  // Only this view has a frame makeup, so only it can appear in the frame status signals.
  sim::drafting::AddMakeup(*b, "View.2 frame");
  sim::settings::SetInt("ZYN2DLToolsOptions", "IntegrateBackgroundInViewFrameSetting", 1);
  sim::settings::SetInt("ZYN2DLToolsOptions", "IntegrateBackgroundInViewFrameModeSetting", 1);
  sheet->Add<sim::drafting::Marker<ZYNI2DLSheet>>();
  Values v;
  v._hideIn3DState = 8;

  sim::Journal::Clear();
  EXPECT_EQ(Apply(v), S_OK);
  // The manager has no active sheet yet, so each written view is signalled by itself.
  EXPECT_EQ(Journal("visu.dib.modify").size(), 2u);
  EXPECT_EQ(Journal("visu.dib.modify", "interface"), (std::vector<std::string>{"ZYNBaseUnknown", "ZYNBaseUnknown"}));
  EXPECT_TRUE(Journal("visu.dfs.modifyViewFrameStatus").empty());

  // With the sheet active the signals per view disappear, and the status of the view frame is
  // signalled in their place.
  manager->sheet = ZYNBaseUnknown_var(sheet);
  sim::Journal::Clear();
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_TRUE(Journal("visu.dib.modify").empty());
  EXPECT_EQ(Journal("visu.dfs.modifyViewFrameStatus"), (std::vector<std::string>{"View.2 frame"}));
}

TEST_F(VisualizationApply, WithoutCurrentEditorItIsReportedAndTheViewsAreSignalled) {
  View("View.1");
  // Undoes what the fixture set up. The missing editor is reported, yet the apply succeeds and
  // falls back to signalling each view.
  sim::frame::SetCurrentEditor(nullptr);
  Values v;
  v._hideIn3DState = 8;
  sim::Journal::Clear();
  EXPECT_EQ(Apply(v), S_OK);
  EXPECT_EQ(zyntest::CountAssertions("", "No current editor"), 1);
  EXPECT_EQ(Journal("visu.dib.modify").size(), 1u);
}

}  // namespace
