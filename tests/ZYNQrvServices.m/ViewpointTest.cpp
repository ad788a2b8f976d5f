// The current viewpoint and its size: the manager's, else the viewer of a
// window of the current layout chosen by the context.
#include "EditorToolboxFixture.h"

using zyntest::FalseAssertions;
using zyntest::PointerAssertions;

class ViewpointTest : public EditorToolboxTest {
 protected:
  // Each test starts with a new current layout, so the windows it adds are the only candidates, in
  // the order they were added.
  void SetUp() override {
    EditorToolboxTest::SetUp();
    sim::frame::NewCurrentLayout();
  }
  // The window must have a viewer, since GetViewer is dereferenced unchecked; do not pass one
  // added with false as its third argument.
  static ZYN3DViewpoint* ViewpointOf(ZYNFrmWindow* window) { return window->GetViewer()->GetMain3DViewpoint(); }
  // The viewpoint without manager, or null when the call does not give S_OK.
  ZYN3DViewpoint* Viewpoint(Toolbox::Context context, HRESULT* result = nullptr) {
    // The result parameter lets a caller tell S_FALSE, nothing found, from an error, as the helper
    // returns null for both.
    ZYN3DViewpoint* viewpoint = nullptr;
    HRESULT hr = Toolbox::GetCurrentViewpoint(editor, viewpoint, context, false, nullptr);
    if (result) *result = hr;
    return hr == S_OK ? viewpoint : nullptr;
  }
};

TEST_F(ViewpointTest, TheManagerAnswersWithAllItsArguments) {
  RecordingManager* manager = AttachManager();
  sim::Ref<ZYN3DViewpoint> own = sim::Ref<ZYN3DViewpoint>::Adopt(new ZYN3DViewpoint());
  manager->viewpoint = own.get();
  manager->outFlag = true;
  // S_FALSE is set together with a valid viewpoint to show that both come through from the manager
  // unchanged, without the result clearing the output.
  manager->answers["GetCurrentViewpoint"] = S_FALSE;
  ZYN3DViewpoint* viewpoint = nullptr;
  bool outFlag = false;
  // The true flag is accepted here because a manager takes the call; without a manager the same
  // flag is an error.
  EXPECT_EQ(Toolbox::GetCurrentViewpoint(editor, viewpoint, Toolbox::FirstNonDraftingWindow, true, &outFlag), S_FALSE);
  EXPECT_EQ(viewpoint, own.get());
  EXPECT_TRUE(outFlag);
  EXPECT_TRUE(manager->Called("GetCurrentViewpoint(1,true,ptr)"));

  float a = 0, b = 0, c = 0, d = 0;
  // No route without a manager gives this result in these tests, so getting it back shows that the
  // manager's own value is passed on.
  manager->answers["GetCurrentViewpointSize"] = 0x00040201;
  EXPECT_EQ(Toolbox::GetCurrentViewpointSize(editor, a, b, c, d, Toolbox::FirstDraftingWindow), 0x00040201);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(d, 4.f);
  EXPECT_TRUE(manager->Called("GetCurrentViewpointSize(2)"));
}

TEST_F(ViewpointTest, CurrentWindowOfTheEditorGivesItsViewersViewpointAndLeavesTheOutFlag) {
  ZYNFrmWindow* window = sim::frame::AddWindow(editor, "ZYNGraphAndDrwWindow");
  // Both starting values are tried because a call that wrote a fixed value to the flag would still
  // pass one of the two rounds.
  for (bool initial : {false, true}) {
    bool outFlag = initial;
    ZYN3DViewpoint* viewpoint = nullptr;
    EXPECT_EQ(Toolbox::GetCurrentViewpoint(editor, viewpoint, Toolbox::CurrentWindow, false, &outFlag), S_OK);
    EXPECT_EQ(viewpoint, ViewpointOf(window));
    // Without this check the comparison above would also pass if both sides were null.
    EXPECT_NE(viewpoint, nullptr);
    EXPECT_EQ(outFlag, initial);
  }
}

TEST_F(ViewpointTest, CurrentWindowOfAnotherEditorIsAnError) {
  sim::Ref<ZYNFrmEditor> other = sim::Ref<ZYNFrmEditor>::Adopt(new ZYNFrmEditor());
  // The first window added to a new layout becomes the current one, so the current window here
  // belongs to the other editor. That is E_UNEXPECTED, not the S_FALSE of an empty search.
  sim::frame::AddWindow(other.get(), "ZYNGraphAndDrwWindow");
  HRESULT hr = S_OK;
  EXPECT_EQ(Viewpoint(Toolbox::CurrentWindow, &hr), nullptr);
  EXPECT_EQ(hr, E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
}

TEST_F(ViewpointTest, ContextOneTakesTheEditorsFirstWindowThatIsNoDraftingWindow) {
  sim::Ref<ZYNFrmEditor> other = sim::Ref<ZYNFrmEditor>::Adopt(new ZYNFrmEditor());
  sim::frame::AddWindow(editor, "ZYN2DLWindow");  // current, a drafting window
  sim::frame::AddWindow(other.get(), "ZYN3DWindow");
  sim::frame::AddNullWindowEntry();
  sim::frame::AddWindow(editor, "ZYNDftWindow");
  // The search passes over the current drafting window, the other editor's 3D window, the null
  // entry and a second drafting window before it stops here. The window added after this one must
  // not replace it.
  ZYNFrmWindow* wanted = sim::frame::AddWindow(editor, "ZYN3DWindow");
  sim::frame::AddWindow(editor, "ZYNAnotherWindow");
  EXPECT_EQ(Viewpoint(Toolbox::FirstNonDraftingWindow), ViewpointOf(wanted));
  EXPECT_EQ(PointerAssertions(), 1);  // the null entry, skipped
}

TEST_F(ViewpointTest, ContextTwoTakesTheEditorsFirstDraftingWindowTheCurrentOneFirst) {
  sim::Ref<ZYNFrmEditor> other = sim::Ref<ZYNFrmEditor>::Adopt(new ZYNFrmEditor());
  sim::frame::AddWindow(other.get(), "ZYNGraphAndDrwWindow");
  ZYNFrmWindow* first = sim::frame::AddWindow(editor, "ZYNDftWindow");
  ZYNFrmWindow* current = sim::frame::AddWindow(editor, "ZYNGraphAndDrwWindow");
  sim::frame::SetCurrentWindow(current);
  // The current window wins although the editor's other drafting window was added earlier.
  EXPECT_EQ(Viewpoint(Toolbox::FirstDraftingWindow), ViewpointOf(current));
  sim::frame::SetCurrentWindow(sim::frame::AddWindow(editor, "ZYN3DWindow"));
  // Now the current window is no drafting window, so the order of adding decides. The other
  // editor's window comes first but is skipped.
  EXPECT_EQ(Viewpoint(Toolbox::FirstDraftingWindow), ViewpointOf(first));
}

TEST_F(ViewpointTest, EachDraftingWindowClassCountsAsDrafting) {
  for (const char* name : {"ZYNGraphAndDrwWindow", "ZYN2DLWindow", "ZYNDftWindow", "ZYNDifTemplate2DWindow"}) {
    SCOPED_TRACE(name);
    // A new layout for each class leaves just one window, so an earlier round's window cannot
    // satisfy the search.
    sim::frame::NewCurrentLayout();
    ZYNFrmWindow* window = sim::frame::AddWindow(editor, name);
    EXPECT_EQ(Viewpoint(Toolbox::FirstDraftingWindow), ViewpointOf(window));
    HRESULT hr = S_OK;
    EXPECT_EQ(Viewpoint(Toolbox::FirstNonDraftingWindow, &hr), nullptr);
    EXPECT_EQ(hr, S_FALSE);
  }
}

TEST_F(ViewpointTest, NoWindowForTheContextOrNoViewerOrViewpointIsNone) {
  sim::frame::AddWindow(editor, "ZYNGraphAndDrwWindow");
  // Passing false adds the window without a viewer.
  ZYNFrmWindow* bare = sim::frame::AddWindow(editor, "ZYN3DWindow", false);
  HRESULT hr = S_OK;
  // Context values outside the enumeration find no window and give S_FALSE, even though the layout
  // holds two windows of this editor.
  EXPECT_EQ(Viewpoint(static_cast<Toolbox::Context>(3), &hr), nullptr);
  EXPECT_EQ(hr, S_FALSE);
  EXPECT_EQ(Viewpoint(static_cast<Toolbox::Context>(-1), &hr), nullptr);
  EXPECT_EQ(hr, S_FALSE);
  EXPECT_EQ(Viewpoint(Toolbox::FirstNonDraftingWindow, &hr), nullptr);  // the 3D window has no viewer
  EXPECT_EQ(hr, S_FALSE);
  sim::frame::SetCurrentWindow(bare);
  EXPECT_EQ(Viewpoint(Toolbox::CurrentWindow, &hr), nullptr);
  EXPECT_EQ(hr, S_FALSE);

  ZYNFrmWindow* blind = sim::frame::AddWindow(editor, "ZYNDftWindow");
  blind->GetViewer()->SetHasMain3DViewpoint(false);
  sim::frame::SetCurrentWindow(blind);
  // The variable starts with another window's valid viewpoint, so the null check below proves that
  // the call clears it when the viewer has no main viewpoint.
  ZYN3DViewpoint* viewpoint = ViewpointOf(sim::frame::AddWindow(editor, "ZYNDftWindow"));  // overwritten
  EXPECT_EQ(Toolbox::GetCurrentViewpoint(editor, viewpoint, Toolbox::CurrentWindow, false, nullptr), S_FALSE);
  EXPECT_EQ(viewpoint, nullptr);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewpointTest, WithoutManagerAFlagNoLayoutNoCurrentWindowOrNoEditorIsAnError) {
  sim::frame::AddWindow(editor, "ZYNGraphAndDrwWindow");
  ZYN3DViewpoint* viewpoint = nullptr;
  EXPECT_EQ(Toolbox::GetCurrentViewpoint(editor, viewpoint, Toolbox::CurrentWindow, true, nullptr), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(Toolbox::GetCurrentViewpoint(nullptr, viewpoint, Toolbox::CurrentWindow, false, nullptr), E_UNEXPECTED);
  sim::frame::SetCurrentWindow(nullptr);
  EXPECT_EQ(Toolbox::GetCurrentViewpoint(editor, viewpoint, Toolbox::CurrentWindow, false, nullptr), E_UNEXPECTED);
  // The layout goes last, because without it the missing current window could no longer be tested
  // on its own.
  sim::frame::RemoveCurrentLayout();
  EXPECT_EQ(Toolbox::GetCurrentViewpoint(editor, viewpoint, Toolbox::CurrentWindow, false, nullptr), E_UNEXPECTED);
  float a = 9, b = 9, c = 9, d = 9;
  EXPECT_EQ(Toolbox::GetCurrentViewpointSize(editor, a, b, c, d, Toolbox::CurrentWindow), E_UNEXPECTED);
  // One each for the null editor, the missing current window, and the missing layout in both the
  // viewpoint and the size call. The flag without a manager was a false assertion and is not
  // counted here.
  EXPECT_EQ(PointerAssertions(), 4);
  EXPECT_EQ(viewpoint, nullptr);
}

TEST_F(ViewpointTest, SizeWithoutManagerIsTheViewersGraphicSizeInTheSecondAndFourth) {
  sim::frame::AddWindow(editor, "ZYNGraphAndDrwWindow", true, 640.f, 480.f);
  float a = 9, b = 9, c = 9, d = 9;
  EXPECT_EQ(Toolbox::GetCurrentViewpointSize(editor, a, b, c, d, Toolbox::CurrentWindow), S_OK);
  // On success all four outputs are written: 640 goes to the second, 480 to the fourth, and the 9s
  // in the first and third are replaced by 0.
  EXPECT_EQ(a, 0.f);
  EXPECT_EQ(b, 640.f);
  EXPECT_EQ(c, 0.f);
  EXPECT_EQ(d, 480.f);

  // No window for the context: the outputs stay as they were.
  float e = 9, f = 9, g = 9, h = 9;
  EXPECT_EQ(Toolbox::GetCurrentViewpointSize(editor, e, f, g, h, Toolbox::FirstNonDraftingWindow), S_FALSE);
  // Four untouched 9s add up to 36.
  EXPECT_EQ(e + f + g + h, 36.f);
  // This time a window is found but it has no viewer, and the outputs must again stay as they
  // were.
  sim::frame::SetCurrentWindow(sim::frame::AddWindow(editor, "ZYNDftWindow", false));
  EXPECT_EQ(Toolbox::GetCurrentViewpointSize(editor, e, f, g, h, Toolbox::CurrentWindow), S_FALSE);
  EXPECT_EQ(e + f + g + h, 36.f);
}
