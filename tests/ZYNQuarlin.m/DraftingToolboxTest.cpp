// Small services of the drafting user interface: emptying a contextual
// menu, the colour that stands out on a sheet, the viewer of the current
// window and the update of view frames after a background change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimCommand.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimGenerative.h"
#include "SimJournal.h"
#include "SimLayout.h"
#include "SimNavigWindow.h"
#include "SimSettings.h"
#include "SimSheetBackground.h"
#include "SimViewMakeup.h"
#include "SimWorkingContext.h"
#include "ZYNDbsToolbox.h"
#include "ZYNDlgContextualMenu.h"
#include "ZYNI2DLSheet.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using namespace sim::drafting;

// Keeps the order of the journal, so comparing the result with a list checks the sequence of the
// calls as well as the objects.
std::vector<std::string> Names(const std::string& channel) {
  std::vector<std::string> out;
  for (const sim::Entry& e : sim::Journal::Of(channel)) out.push_back(e["object"]);
  return out;
}

TEST(EmptyContextualMenu, DetachesAndDestroysEveryItemLastFirst) {
  auto* menu = new ZYNDlgContextualMenu(nullptr, "Menu");
  // The parent passed to the constructor makes each dialog a child of the menu, so the test keeps
  // no pointers to them.
  for (const char* name : {"Item1", "Item2", "Item3"}) new ZYNDialog(menu, name);
  const long before = sim::LiveObjects();
  EXPECT_EQ(ZYNDbsToolbox::EmptyContextualMenu(menu), S_OK);
  EXPECT_EQ(menu->GetChildCount(), 0);
  std::vector<std::string> requested;
  for (const sim::Entry& e : sim::Journal::Of("command.delayedDestruction")) requested.push_back(e["name"]);
  EXPECT_EQ(requested, (std::vector<std::string>{"Item3", "Item2", "Item1"}));
  // Emptying the menu detaches the items at once but only requests their destruction. They stay
  // alive until the pending requests are run, so the count drops by three here and not before.
  sim::RunDelayedDestructions();
  EXPECT_EQ(sim::LiveObjects(), before - 3);

  EXPECT_EQ(ZYNDbsToolbox::EmptyContextualMenu(menu), S_OK);  // empty already
  EXPECT_EQ(ZYNDbsToolbox::EmptyContextualMenu(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The menu itself survives being emptied, so the test still has to give up its own reference.
  menu->Release();
}

TEST(ForegroundColor, ContrastsWithTheBackgroundOfTheObjectsSheet) {
  Ref<Object> drawing = NewDrawing("Drawing1");
  Object* sheet = AddSheet(*drawing, "Sheet.1");
  Object* view = AddView(*sheet, "Front");
  struct Case {
    float r, g, b;
    int expected;
  };
  // One decision for the whole colour, not one per channel: in the last case the blue part is as
  // low as in the first, yet blue comes out as 0 like the others. A dark background gives 255, a
  // light one 0.
  for (const Case& c : {Case{0.1f, 0.1f, 0.2f, 255}, Case{1, 1, 1, 0}, Case{0.9f, 0.8f, 0.2f, 0}}) {
    SetSheetBackground(*sheet, c.r, c.g, c.b);
    int red = -1, green = -1, blue = -1;
    // The view reads its sheet's background; the sheet its own.
    for (Object* o : {view, sheet}) {
      ASSERT_EQ(ZYNDbsToolbox::GetForegroundColorFromObj(o, red, green, blue), S_OK);
      EXPECT_EQ(red, c.expected);
      EXPECT_EQ(green, c.expected);
      EXPECT_EQ(blue, c.expected);
    }
  }
  // A view whose sheet has no background, and no object.
  Object* bare = AddSheet(*drawing, "Sheet.2");
  Object* other = AddView(*bare, "Left");
  int red = -1, green = -1, blue = -1;
  EXPECT_EQ(ZYNDbsToolbox::GetForegroundColorFromObj(other, red, green, blue), E_UNEXPECTED);
  EXPECT_EQ(red, -1);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(ZYNDbsToolbox::GetForegroundColorFromObj(nullptr, red, green, blue), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST(ViewerOfTheCurrentWindow, OnlyANavigableGraphicWindowHasOne) {
  ZYNViewer* viewer = nullptr;
  EXPECT_EQ(ZYNDbsToolbox::GetViewerFromCurrentWindow(viewer), E_UNEXPECTED);  // no layout
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  sim::frame::NewCurrentLayout();
  ZYNFrmWindow* plain = sim::frame::AddWindow(editor, "ZYN3DWindow");
  EXPECT_EQ(ZYNDbsToolbox::GetViewerFromCurrentWindow(viewer), E_UNEXPECTED);
  // The last argument leaves this window without a viewer: it is of the right kind, yet it must
  // fail like the plain one.
  ZYNFrmWindow* blind = sim::frame::AddNavigGraphicWindow(editor, "ZYNGraphAndDrwWindow", false);
  sim::frame::SetCurrentWindow(blind);
  EXPECT_EQ(ZYNDbsToolbox::GetViewerFromCurrentWindow(viewer), E_UNEXPECTED);
  EXPECT_EQ(viewer, nullptr);
  // One assertion for each of the three failed calls: no layout, a window that is not navigable,
  // and one without a viewer.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  ZYNFrmWindow* graphic = sim::frame::AddNavigGraphicWindow(editor);
  sim::frame::SetCurrentWindow(graphic);
  EXPECT_EQ(ZYNDbsToolbox::GetViewerFromCurrentWindow(viewer), S_OK);
  EXPECT_EQ(viewer, graphic->GetViewer());
  EXPECT_NE(viewer, nullptr);
  EXPECT_NE(plain, graphic);
}

// A 2D-layout sheet with views of every kind, each with a make-up but the
// right view; the background is integrated always.
class BackgroundUpdate : public ::testing::Test {
 protected:
  BackgroundUpdate() : drawing(NewDrawing("Drawing1")) {
    sheet = AddSheet(*drawing, "Sheet.1");
    sheet->Add<Marker<ZYNI2DLSheet>>();
    // The order matters, since the toolbox walks the views from the last. Right comes first and
    // has no make-up, then Left; the types 14, 13, 12 and 0 are passed over, and Front ends the
    // walk.
    for (auto [name, type] : std::vector<std::pair<std::string, int>>{
             {"Front", 1}, {"Main", 0}, {"Section", 12}, {"Unfolded", 13}, {"Cut", 14}, {"Left", 2}, {"Right", 3}}) {
      Object* v = AddView(*sheet, name, type);
      if (name != "Right") AddMakeup(*v, name + " frame");
    }
    AddMakeup(*AddDetail(*sheet, "Detail A"), "Detail A frame");
    Settings(1, 1);
  }
  // The first setting switches the integration on or off, the second chooses when it applies. The
  // toolbox reads them at each call, so a test can change them between two calls.
  static void Settings(int integrate, int mode) {
    sim::settings::SetInt("ZYN2DLToolsOptions", "IntegrateBackgroundInViewFrameSetting", integrate);
    sim::settings::SetInt("ZYN2DLToolsOptions", "IntegrateBackgroundInViewFrameModeSetting", mode);
  }
  Ref<Object> drawing;
  Object* sheet = nullptr;
};

TEST_F(BackgroundUpdate, TheSettingsDecideWhetherTheFramesAreTold) {
  const std::vector<std::string> all = {"Left frame", "Front frame"};
  struct Case {
    int integrate, mode;
    unsigned char flag;
    HRESULT answer;
    bool dispatched;
  };
  // Mode 1 tells the frames whatever the flag, mode 2 only with a flag other than 0, and modes 0
  // and 3 not at all. Those still answer S_OK; S_FALSE comes from the integration being off.
  const Case cases[] = {
      {1, 1, 0, S_OK, true},     {1, 2, 1, S_OK, true},  {1, 2, 0, S_OK, false},
      {0, 1, 1, S_FALSE, false}, {1, 3, 1, S_OK, false}, {1, 0, 1, S_OK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.integrate) + "/" + std::to_string(c.mode) + "/" + std::to_string(c.flag));
    sim::Journal::Clear();
    Settings(c.integrate, c.mode);
    EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(sheet, c.flag), c.answer);
    // Last view first; details and views of types 0, 12, 13 and 14 never.
    EXPECT_EQ(Names("visu.dfs.modifyViewFrameStatus"), c.dispatched ? all : std::vector<std::string>{});
    EXPECT_EQ(zyntest::PointerAssertions(), c.dispatched ? 1 : 0);  // the right view has no make-up
  }
  // Frames reached through a sheet are told on the other channel; this one is for a make-up passed
  // directly.
  EXPECT_TRUE(Names("visu.dib.modifyViewFrameStatus").empty());
}

TEST_F(BackgroundUpdate, AnUnreadableModeKeepsTheFirstSettingsValue) {
  // The 2 is the point of the test: once the mode is removed, this value stands in for it. The
  // calls below then act as in mode 2, silent with flag 0 and telling both frames with flag 1.
  Settings(2, 0);
  sim::settings::Remove("ZYN2DLToolsOptions", "IntegrateBackgroundInViewFrameModeSetting");
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(sheet, 0), S_OK);
  EXPECT_TRUE(Names("visu.dfs.modifyViewFrameStatus").empty());
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(sheet, 1), S_OK);
  EXPECT_EQ(Names("visu.dfs.modifyViewFrameStatus").size(), 2u);
  // Neither setting readable: integrated always.
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  sim::settings::Remove("ZYN2DLToolsOptions", "IntegrateBackgroundInViewFrameSetting");
  sim::Journal::Clear();
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(sheet, 0), S_OK);
  EXPECT_EQ(Names("visu.dfs.modifyViewFrameStatus").size(), 2u);
  // One for each unreadable setting in a single call. The two counted earlier came from two calls
  // with one unreadable setting each.
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

TEST_F(BackgroundUpdate, WithoutASheetOnlyTheMakeUpIsTold) {
  Ref<Object> makeup = NewObject("DrwMakeup", "Loose frame");
  makeup->Add<MakeUpFacet>();
  // S_FALSE although the make-up is told: the answer says that no sheet was updated. No editor
  // exists in this test, so there is no working sheet to fall back on.
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(makeup, 1), S_FALSE);
  EXPECT_EQ(Names("visu.dib.modifyViewFrameStatus"), (std::vector<std::string>{"Loose frame"}));
  Ref<Object> other = NewObject("DrwText", "Text.1");
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(other, 1), S_FALSE);
  EXPECT_EQ(Names("visu.dib.modifyViewFrameStatus").size(), 1u);
  EXPECT_TRUE(Names("visu.dfs.modifyViewFrameStatus").empty());
}

TEST_F(BackgroundUpdate, AnyOtherObjectUpdatesTheActiveWorkingSheet) {
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  // The way to the sheet: the path of the active object leads to the drawing, and its context
  // manager names the working sheet. The text itself contributes nothing.
  editor->GetUIActiveObject() = PathOf({drawing.get()});
  drawing->Add<ContextManagerFacet>()->sheet = sheet;
  Ref<Object> text = NewObject("DrwText", "Text.1");
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(text, 0), S_OK);
  EXPECT_EQ(Names("visu.dfs.modifyViewFrameStatus"), (std::vector<std::string>{"Left frame", "Front frame"}));
}

TEST_F(BackgroundUpdate, MissingPiecesFail) {
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(nullptr, 1), E_FAIL);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  Ref<Object> lone = NewObject("DrwSheetProxy", "Lone");
  // With this marker the object is taken for a sheet itself, so the toolbox does not look for the
  // working sheet and fails on the missing views.
  lone->Add<Marker<ZYNI2DLSheet>>();
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(lone, 1), E_FAIL);  // no views of its own
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  sim::settings::SetMissing("ZYN2DLToolsOptions");
  EXPECT_EQ(ZYNDbsToolbox::UpdateOnBackgroundChange(sheet, 1), E_FAIL);
  // This is the missing settings repository. It cannot stem from the right view without a make-up,
  // because no view is reached, as the empty list below confirms.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_TRUE(Names("visu.dfs.modifyViewFrameStatus").empty());
}

}  // namespace
