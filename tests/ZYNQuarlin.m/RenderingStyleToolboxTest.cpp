// Rendering styles of 2D-layout views and the layout viewer's mode: styles
// written on views, the warning box when the viewer lacks their bits, and
// the viewer extended when the user agrees or the setting forces it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimLayoutClipping.h"
#include "SimSettings.h"
#include "SimVisuModes.h"
#include "ZYNDbcRenderingStyleToolbox.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDrwVisuEditProperties.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// The two style bits that the warning-box tests turn on. They are separate bits, so they can be
// joined by OR: a viewer at 0x1 that gains both ends at 0x1 | 0x800 | 0x4 = 0x805.
constexpr int kPerObject = 0x800;
constexpr int kOutline = 0x4;
// Ends in a dot so that Text() can append a bare key. The tests compare boxes by catalog key and
// not by translated wording.
constexpr const char* kCatalog = "ZYNDbcRenderingStyleToolbox.";

// The viewer of one 2D layout, shared by its views.
struct LayoutViewer {
  int mode = 1;
  // Counts the calls that set the mode, so a test can tell an untouched viewer from one that was
  // given the value it already had.
  int writes = 0;
};

// The visualisation properties of a 2D-layout view as its library gives
// them: its own rendering mode, if any, and its layout's viewer.
class TestVisuEdit : public ZYNIDrwVisuEditProperties {
 public:
  // The overrides that answer E_NOTIMPL are there to make the class concrete. If the toolbox comes
  // to depend on one of them, it meets a failure here until the override is given a real answer.
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var&, unsigned char) override { return E_NOTIMPL; }
  HRESULT GetFilter(ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT SetFilter(const ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT IsVisibleIn3D(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetVisibleIn3D(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetBckgndDisplayModeIndex(int&) override { return E_NOTIMPL; }
  HRESULT SetBckgndDisplayModeIndex(int) override { return E_NOTIMPL; }
  HRESULT GetBckgnd2DMode(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetBckgnd2DMode(unsigned char) override { return E_NOTIMPL; }
  HRESULT ManageBoundariesOnSection(ZYNPathElement&, unsigned char, unsigned char) override { return E_NOTIMPL; }
  HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement&, unsigned char, unsigned char, unsigned char,
                                           unsigned char) override {
    return E_NOTIMPL;
  }
  HRESULT GetVisuModeOfAnnotation(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetVisuModeOfAnnotation(unsigned char) override { return E_NOTIMPL; }
  // A failing modeAnswer returns before out is written, so the caller's variable keeps its old
  // value, as with an interface that cannot answer.
  HRESULT GetRenderingMode(int& out) override {
    if (FAILED(modeAnswer)) return modeAnswer;
    out = mode;
    return S_OK;
  }
  // Fails independently of GetRenderingMode, so a view can tell its mode and still be unable to
  // say whether that mode is its own.
  HRESULT HasRenderingMode(unsigned char& out) override {
    if (FAILED(hasAnswer)) return hasAnswer;
    out = own ? 1 : 0;
    return S_OK;
  }
  // Writing a mode also makes it the view's own. The value is logged on each call, even when it
  // equals the present mode, so redundant writes show up in the tests.
  HRESULT SetRenderingMode(const int& m) override {
    mode = m;
    own = true;
    written.push_back(m);
    return S_OK;
  }
  // Leaves no entry in written. A reset and a write of 0 therefore stay distinguishable: the first
  // raises resets, the second adds a 0 to the log.
  HRESULT ResetRenderingMode() override {
    mode = 0;
    own = false;
    ++resets;
    return S_OK;
  }
  // Reads through the viewer pointer without a check, so the pointer must be set first, as AddView
  // does.
  HRESULT GetRenderingModeOfLayoutViewer(int& out) override {
    out = viewer->mode;
    return S_OK;
  }
  // The change goes to the shared LayoutViewer, so each view that points to it sees the new mode
  // at once.
  HRESULT SetRenderingModeOfLayoutViewer(const int& m) override {
    viewer->mode = m;
    ++viewer->writes;
    return S_OK;
  }
  HRESULT GetAvailableRenderingModes(ZYNListValZYNString&) override { return E_NOTIMPL; }

  int mode = 0;
  bool own = false;
  HRESULT modeAnswer = S_OK;
  HRESULT hasAnswer = S_OK;
  std::vector<int> written;
  int resets = 0;
  LayoutViewer* viewer = nullptr;  // not owned
};

struct Box {
  std::string title, text, style, name;
  int answer;
};
// Rebuilds the boxes from the "notify" entries of the journal, in the journal's order. The entries
// pile up until the journal is cleared, so loops that expect one box per pass clear it first.
// std::stoi throws if an entry has no numeric answer.
std::vector<Box> Boxes() {
  std::vector<Box> out;
  for (const sim::Entry& e : sim::Journal::Of("notify"))
    out.push_back({e["title"], e["text"], e["style"], e["name"], std::stoi(e["answer"])});
  return out;
}
std::string Text(const std::string& key) { return kCatalog + key; }

class RenderingStyle : public ::testing::Test {
 protected:
  // Puts a new view at the end of the list that Apply passes on. The order matters, because the
  // first readable view decides which layout viewer is consulted. The pointer returned belongs to
  // the view object, so it must not be used after views.clear().
  TestVisuEdit* AddView(const std::string& name, LayoutViewer& viewer, int mode, bool own) {
    views.push_back(Object::Make("View2DL"));
    views.back()->name = name;
    auto* edit = views.back()->Add<TestVisuEdit>();
    edit->viewer = &viewer;
    edit->mode = mode;
    edit->own = own;
    return edit;
  }
  // Hands the views over in the order they were added. An empty Ref becomes a null handle in the
  // list, which is how a test passes a null entry.
  HRESULT Apply(int style, ZYNDbcRenderingStyleToolbox::Mode mode) {
    ZYNListValZYNBaseUnknown_var list;
    for (const Ref<Object>& v : views) list.Append(ZYNBaseUnknown_var(v.get()));
    // A value that no test expects, so that a result of -1 proves the call wrote its output and
    // did not merely leave it alone.
    viewerMode = 12345;
    return ZYNDbcRenderingStyleToolbox::SetRenderingStyleOnView(list, style, mode, viewerMode);
  }
  LayoutViewer viewer;
  std::vector<Ref<Object>> views;
  int viewerMode = 0;
};

// The two views differ on purpose: A has a mode of its own and B has none. Both must still be
// reset, so the reset does not depend on there being something to undo.
TEST_F(RenderingStyle, StyleZeroResetsEveryViewWithoutABox) {
  TestVisuEdit* a = AddView("A", viewer, 3, true);
  TestVisuEdit* b = AddView("B", viewer, 0, false);
  EXPECT_EQ(Apply(0, ZYNDbcRenderingStyleToolbox::ReplaceStyle), S_OK);
  EXPECT_EQ(viewerMode, -1);
  EXPECT_EQ(a->resets, 1);
  EXPECT_EQ(b->resets, 1);
  EXPECT_FALSE(a->own);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RenderingStyle, ViewsWrittenOnceOneChangedThroughTheValidRepresentationMode) {
  // Neither 0x2 nor 0x3 holds a bit this viewer reacts to, which keeps the box and the viewer's
  // extension out of these cases.
  viewer.mode = 0x1;
  struct ViewSpec {
    int mode;
    bool own;
  };
  struct Case {
    const char* name;
    int style;
    ZYNDbcRenderingStyleToolbox::Mode mode;
    std::vector<ViewSpec> views;
    // One list per view, in the order of the views. An empty list means the view must not be
    // written at all, and a list of one also rules out a second write.
    std::vector<std::vector<int>> written;
  };
  const auto replace = ZYNDbcRenderingStyleToolbox::ReplaceStyle;
  const auto add = ZYNDbcRenderingStyleToolbox::AddStyle;
  // Adding 0x2 to an own mode of 0x1 gives 0x3. A view without its own mode starts from the
  // viewer's 0x1 and also ends at 0x3, not at 0x2. Adding 0x3 to 0x8 gives 0xB, while a view at
  // 0x1 already shares a bit with 0x3 and is left alone. A mode that is neither replace nor add
  // writes nothing and still returns S_OK.
  const Case cases[] = {
      // The first matches already; from the second on every view is written.
      {"replace", 3, replace, {{3, true}, {2, true}, {3, true}, {0, false}}, {{}, {3}, {3}, {3}}},
      {"replace, nothing differs", 3, replace, {{3, true}, {3, true}}, {{}, {}}},
      // A view of its own gets the bits; one without starts from the viewer's mode.
      {"add", 0x2, add, {{0x2, true}, {0x1, true}, {0, false}}, {{}, {0x3}, {0x3}}},
      {"add bits every view has", 0x2, add, {{0x3, true}, {0x2, true}}, {{}, {}}},
      // A view holding one of the style's bits gets none of them.
      {"add to a view with some of the bits", 0x3, add, {{0x1, true}, {0x8, true}}, {{}, {0xB}}},
      {"another mode", 0x2, static_cast<ZYNDbcRenderingStyleToolbox::Mode>(2), {{0x1, true}, {0, false}}, {{}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the views of earlier cases would be passed again and would come first, so one
    // of them could start the writing.
    views.clear();
    std::vector<TestVisuEdit*> edits;
    for (const ViewSpec& v : c.views) edits.push_back(AddView("View", viewer, v.mode, v.own));
    EXPECT_EQ(Apply(c.style, c.mode), S_OK);
    EXPECT_EQ(viewerMode, -1);
    for (std::size_t k = 0; k < edits.size(); ++k) EXPECT_EQ(edits[k]->written, c.written[k]) << "view " << k;
  }
  EXPECT_TRUE(Boxes().empty()) << "no style bit the viewer is sensitive to";
  // Checked after the loop because the viewer is shared: a single write in one of the cases would
  // be counted here.
  EXPECT_EQ(viewer.writes, 0);

  // Written values are the valid representation-filter modes.
  sim::visu::ViewModeRule rule;
  // Takes bit 0x2 out of the valid modes, so the requested style 3 must be written as 3 & ~0x2 =
  // 1.
  rule.repFilterValid = ~0x2;
  sim::visu::SetViewModeRule(rule);
  views.clear();
  // Starts at 0 so that it differs from the requested style and a write is due.
  TestVisuEdit* v = AddView("View", viewer, 0, true);
  EXPECT_EQ(Apply(3, ZYNDbcRenderingStyleToolbox::ReplaceStyle), S_OK);
  EXPECT_EQ(v->written, std::vector<int>{1});
}

// Four unusable entries come before one good view: a null handle, an object without the
// properties, a view whose mode cannot be read, and one that cannot say whether its mode is its
// own. None of them may stop the loop or turn the result into a failure.
TEST_F(RenderingStyle, EntriesThatCannotBeReadAreSkipped) {
  // The two viewers differ to reveal which one is read. This one has the requested bit already and
  // needs no box, whereas the other, at 0x1, lacks it and would bring one up. "No own answer" is
  // the first view that can tell its mode, so its viewer counts although the view itself is not
  // written.
  viewer.mode = kPerObject;
  LayoutViewer other;
  other.mode = 0x1;
  views.push_back(Ref<Object>());
  views.push_back(Object::Make("View2DL"));
  TestVisuEdit* unreadable = AddView("Unreadable", other, 0, true);
  unreadable->modeAnswer = E_FAIL;
  TestVisuEdit* noOwnAnswer = AddView("No own answer", viewer, 0, true);
  noOwnAnswer->hasAnswer = E_FAIL;
  TestVisuEdit* good = AddView("Good", other, 0, true);
  EXPECT_EQ(Apply(kPerObject, ZYNDbcRenderingStyleToolbox::ReplaceStyle), S_OK);
  EXPECT_TRUE(unreadable->written.empty());
  EXPECT_TRUE(noOwnAnswer->written.empty());
  // The last entry is still written after four bad ones, which shows that they are passed over one
  // by one.
  EXPECT_EQ(good->written, std::vector<int>{kPerObject});
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // The first readable view holds the layout: its viewer renders per object.
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(viewerMode, -1);
}

TEST_F(RenderingStyle, ViewerLackingBitsIsExtendedOnAgreementOrWhenForced) {
  struct Case {
    const char* name;
    int style;
    // Without a value the setting is removed, and the user is then asked just as with 0.
    std::optional<int> force;
    // 3 agrees and 1 declines, but only where the box asks. In the forced cases the answer is 1
    // and the viewer is extended all the same.
    int answer;
    HRESULT hr;
    std::string key, style_;
    // The missing bits are added to the viewer's 0x1 and its old bits are kept: 0x1 | 0x800 =
    // 0x801, 0x1 | 0x4 = 0x5, and both together 0x805.
    int viewerAfter;
  };
  const Case cases[] = {
      {"asked, agreed", kPerObject, std::nullopt, 3, S_OK, "ActionRenderingStylePerObject", "0x2800200", 0x801},
      {"asked, declined", kPerObject, 0, 1, S_FALSE, "ActionRenderingStylePerObject", "0x2800200", 0x1},
      {"forced", kPerObject, 1, 1, S_OK, "MessageRenderingStylePerObject", "0x4000", 0x801},
      // Any value but 0 forces: the user is told, not asked.
      {"forced by 2", kPerObject, 2, 1, S_OK, "MessageRenderingStylePerObject", "0x4000", 0x801},
      {"both options", kPerObject | kOutline, 1, 1, S_OK, "MessageBothOptions", "0x4000", 0x805},
      {"both options asked", kPerObject | kOutline, 0, 3, S_OK, "ActionBothOptions", "0x2800200", 0x805},
      {"outline", kOutline, 1, 1, S_OK, "MessageOutline", "0x4000", 0x5},
      {"outline asked", kOutline, 0, 1, S_FALSE, "ActionOutline", "0x2800200", 0x1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one box, so those of the case before must be gone.
    sim::Journal::Clear();
    if (c.force)
      sim::settings::SetInt("ZYN2DLToolsOptions", "ForceRenderStyleOnLayoutViewer", *c.force);
    else
      sim::settings::Remove("ZYN2DLToolsOptions", "ForceRenderStyleOnLayoutViewer");
    sim::dialog::ScriptNotifyAnswers({c.answer});
    // Brings writes back to 0 as well as the mode, since the check below counts the writes of a
    // single case.
    viewer = LayoutViewer();
    viewer.mode = 0x1;
    views.clear();
    TestVisuEdit* v = AddView("View", viewer, 0, true);
    EXPECT_EQ(Apply(c.style, ZYNDbcRenderingStyleToolbox::ReplaceStyle), c.hr);
    // Holds for declined cases too: S_FALSE says that the viewer was left as it was, not that the
    // view was.
    EXPECT_EQ(v->written, std::vector<int>{c.style}) << "the view is written first";
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Text("TitleRenderingStyleOnLayout"));
    EXPECT_EQ(boxes[0].text, Text(c.key));
    EXPECT_EQ(boxes[0].style, c.style_);
    EXPECT_EQ(boxes[0].name, "Warning");
    EXPECT_EQ(viewer.mode, c.viewerAfter);
    EXPECT_EQ(viewer.writes, c.hr == S_OK ? 1 : 0);
    // The mode is reported only when the viewer was set. After a refusal the caller gets -1, even
    // though the viewer's mode could be read.
    EXPECT_EQ(viewerMode, c.hr == S_OK ? c.viewerAfter : -1);
  }
}

TEST_F(RenderingStyle, ViewerThatCannotRenderPerObjectIsReported) {
  sim::visu::ViewModeRule rule;
  // Allows every viewer bit except 0x800. The style applied below is 0x2, which does not ask for
  // per-object rendering, so the box comes from what the viewer can do and not from the request.
  rule.viewerAllowed = ~kPerObject;
  sim::visu::SetViewModeRule(rule);
  viewer.mode = 0x1;
  // The viewer is not set up again between the passes. Declining leaves it at 0x1, and agreeing
  // would set that same value.
  for (int answer : {1, 3}) {
    SCOPED_TRACE(answer);
    sim::Journal::Clear();
    sim::dialog::ScriptNotifyAnswers({answer});
    views.clear();
    AddView("View", viewer, 0, true);
    EXPECT_EQ(Apply(0x2, ZYNDbcRenderingStyleToolbox::ReplaceStyle), answer == 3 ? S_OK : S_FALSE);
    const std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Text("TitleRenderingStylePerObjectNotPossible"));
    EXPECT_EQ(boxes[0].text, Text("MessageNoRenderPerObject"));
    EXPECT_EQ(boxes[0].style, "0x8100200");
    // Agreeing sets the viewer's mode as it was: nothing is lacking.
    EXPECT_EQ(viewerMode, answer == 3 ? 0x1 : -1);
  }
}

TEST_F(RenderingStyle, AppearanceModesHaveTheirOwnTextsButTheLayoutTitle) {
  sim::visu::SetAppearanceViewMode(true);
  // Forcing selects the message that informs, so no answer has to be scripted and the text
  // expected below is a "Message" key.
  sim::settings::SetInt("ZYN2DLToolsOptions", "ForceRenderStyleOnLayoutViewer", 1);
  viewer.mode = 0x1;
  AddView("View", viewer, 0, true);
  EXPECT_EQ(Apply(kOutline, ZYNDbcRenderingStyleToolbox::ReplaceStyle), S_OK);
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, Text("TitleRenderingStyleOnLayout"));
  // The text takes the "_New" suffix while the title checked above it does not, so the two keys
  // cannot be built by one common rule.
  EXPECT_EQ(boxes[0].text, Text("MessageOutline_New"));
}

TEST_F(RenderingStyle, OnlyTheFirstViewsLayoutViewerIsReadAndChanged) {
  LayoutViewer other;
  // This viewer already has the requested bit. If it were consulted instead of the first, nothing
  // would be lacking and no viewer would change.
  other.mode = kPerObject;
  viewer.mode = 0x1;
  sim::dialog::ScriptNotifyAnswers({3});
  AddView("First layout", viewer, 0, true);
  AddView("Second layout", other, 0, true);
  EXPECT_EQ(Apply(kPerObject, ZYNDbcRenderingStyleToolbox::ReplaceStyle), S_OK);
  EXPECT_EQ(viewer.mode, 0x801);
  EXPECT_EQ(other.mode, kPerObject);
  // A count of 0 also rules out a write of the same value, which the mode alone could not show.
  EXPECT_EQ(other.writes, 0);
}

TEST_F(RenderingStyle, MissingSettingsRepositoryFailsAfterTheViewsAreWritten) {
  // The setting is needed only once the viewer turns out to lack bits, and by then the views have
  // been written. The failure is therefore reported without undoing them.
  sim::settings::SetMissing("ZYN2DLToolsOptions");
  viewer.mode = 0x1;
  TestVisuEdit* v = AddView("View", viewer, 0, true);
  EXPECT_EQ(Apply(kPerObject, ZYNDbcRenderingStyleToolbox::ReplaceStyle), E_UNEXPECTED);
  EXPECT_EQ(v->written, std::vector<int>{kPerObject}) << "written views stay written";
  EXPECT_EQ(viewerMode, -1);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_TRUE(Boxes().empty());
}

// ---------------------------------------------------------------------------
// Compatibility of a change of style with the viewers of a layout's views

// The views of a layout, as its library lists them (list 4).
class LayoutViews : public ZYNIDbsViewsOfComponent {
 public:
  // The first three lists refuse, so the check can only get its views from GetViewList4.
  HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override {
    return E_NOTIMPL;
  }
  HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override {
    return E_NOTIMPL;
  }
  HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*) override {
    return E_NOTIMPL;
  }
  // Appends to the caller's list without clearing it. The filtered flag stays set once a filter
  // has been passed, so one look at the end of a test covers every call before it.
  HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& out, const ZYNDbsViewsOfComponentFilter* filter) override {
    filtered = filtered || filter != nullptr;
    for (const Ref<Object>& v : views) out.Append(ZYNBaseUnknown_var(v.get()));
    return S_OK;
  }
  int IsViewsOfComponentProvider() override { return 1; }
  std::vector<Ref<Object>> views;
  bool filtered = false;
};

class Compatibility : public ::testing::Test {
 protected:
  // The layout carries both the rendering mode, through which it is handed to the check, and the
  // list of its views. The failure test below leaves the second out.
  Compatibility() {
    layout = Object::Make("Layout2DL");
    layout->Add<sim::drafting::LayoutRenderingModeFacet>();
    listed = layout->Add<LayoutViews>();
  }
  // Adds the view to the layout's list, in scan order. The facet belongs to the view and goes away
  // with it when the list is cleared.
  sim::drafting::LayoutRenderingModeFacet* AddView(int viewerMode, bool shown = true) {
    listed->views.push_back(Object::Make("View2DL"));
    auto* facet = listed->views.back()->Add<sim::drafting::LayoutRenderingModeFacet>();
    facet->viewerMode = viewerMode;
    facet->shown = shown;
    return facet;
  }
  HRESULT Check(int oldStyle, int newStyle) {
    return ZYNDbcRenderingStyleToolbox::CheckRenderingStylesCompatibility(ZYNI2DLRenderingMode_var(layout.get()),
                                                                          oldStyle, newStyle);
  }
  Ref<Object> layout;
  // Points into layout, which keeps it alive for as long as the fixture exists.
  LayoutViews* listed;
};

// With the stand-in's rule, the viewers' lacking bits for (new style,
// viewer mode) are the viewer's sensitive bits that the new style lacks.
TEST_F(Compatibility, ConflictWarnedWhenRemovedBitsOrPerObjectRenderingAreConcerned) {
  struct Case {
    const char* name;
    int oldStyle, newStyle;
    // One shown view is made for each entry.
    std::vector<int> viewerModes;
    std::string key;  // empty: no box
  };
  // Going from 0x800 to 0 before a viewer at 0x800 loses 0x800, hence the per-object text. Going
  // from 0 to 0x800 before a viewer at 0x4 removes nothing, but it adds per-object rendering and
  // the viewer's 0x4 is lacking, hence the outline text. Going from 0 to 0x4 before a viewer at
  // 0x800 leaves a bit lacking too, yet neither condition for a warning is met.
  const Case cases[] = {
      {"per-object rendering removed", kPerObject, 0, {kPerObject}, "MessageRenderingStylePerObject2"},
      {"both removed", kPerObject | kOutline, 0, {kPerObject | kOutline}, "MessageBothOptions2"},
      {"outline removed", kOutline, 0, {kOutline}, "MessageOutline2"},
      // Bits of several viewers add up.
      {"both removed, two viewers", kPerObject | kOutline, 0, {kOutline, kPerObject}, "MessageBothOptions2"},
      {"per-object rendering added", 0, kPerObject, {kOutline}, "MessageOutline2"},
      {"nothing removed and no per-object rendering added", 0, kOutline, {kPerObject}, ""},
      {"equal styles", kOutline, kOutline, {kPerObject}, ""},
      {"no conflict", kPerObject, 0, {0x1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    listed->views.clear();
    for (int mode : c.viewerModes) AddView(mode);
    // S_OK is returned with and without a warning, so a caller cannot learn from the result
    // whether a box was shown.
    EXPECT_EQ(Check(c.oldStyle, c.newStyle), S_OK);
    const std::vector<Box> boxes = Boxes();
    if (c.key.empty()) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Text("TitleRenderingStyleOnLayout"));
    EXPECT_EQ(boxes[0].text, Text(c.key));
    EXPECT_EQ(boxes[0].style, "0x8100200");
  }
  EXPECT_FALSE(listed->filtered);
}

// Both views would matter if they were scanned carelessly: the first has the very mode that brings
// up a warning when its view is shown, and the second has no rendering facet to ask.
TEST_F(Compatibility, ViewsNotShownOrWithoutRenderingAreNotChecked) {
  AddView(kPerObject, false);
  listed->views.push_back(Object::Make("View2DL"));
  EXPECT_EQ(Check(kPerObject, 0), S_OK);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Compatibility, PerObjectRenderingImpossibleStopsTheScanWithItsOwnWarning) {
  sim::visu::ViewModeRule rule;
  rule.viewerAllowed = ~kPerObject;
  sim::visu::SetViewModeRule(rule);
  // The hidden view comes first, so it must be passed over without ending the scan. The two shown
  // ones after it would give two boxes if the scan did not stop at the first.
  AddView(kPerObject, false);
  AddView(kPerObject);
  AddView(kPerObject);
  // With this warning both the title and the text take the "_New" suffix, unlike the layout title,
  // which stays as it is.
  sim::visu::SetAppearanceViewMode(true);
  EXPECT_EQ(Check(kPerObject, 0), S_OK);
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u) << "one box for the scan";
  EXPECT_EQ(boxes[0].title, Text("TitleRenderingStylePerObjectNotPossible_New"));
  EXPECT_EQ(boxes[0].text, Text("MessageNoRenderPerObject2_New"));
  EXPECT_EQ(boxes[0].style, "0x8100200");
}

TEST_F(Compatibility, ObjectWithoutViewsIsUnexpected) {
  // Not a late type the library gives its views of a component.
  Ref<Object> bare = Object::Make("LayoutOfTest");
  // Gives the object a valid rendering mode, so the failure can only come from its lack of a view
  // list.
  bare->Add<sim::drafting::LayoutRenderingModeFacet>();
  EXPECT_EQ(ZYNDbcRenderingStyleToolbox::CheckRenderingStylesCompatibility(ZYNI2DLRenderingMode_var(bare.get()), 0,
                                                                           kPerObject),
            E_UNEXPECTED);
  EXPECT_EQ(ZYNDbcRenderingStyleToolbox::CheckRenderingStylesCompatibility(ZYNI2DLRenderingMode_var(), 0, kPerObject),
            E_UNEXPECTED);
  // One assertion for the object without views and one for the null handle.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

}  // namespace
