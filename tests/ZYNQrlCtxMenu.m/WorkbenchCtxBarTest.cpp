// The context bars of the drafting workbenches: their registration, the row
// each fills for a selection (one table over the bar's component tree), the
// preference and the command that switch them off, separators and
// containers, actions, what they do without an editor, a row or a header,
// and the bar's menu.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CtxBarFixture.h"
#include "SimCtxBar.h"
#include "SimMenu.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimWorkingContext.h"
#include "ZYNDictionary.h"
#include "ZYNEDrwWkbAfrCtxBars.h"
#include "ZYNEnv.h"
#include "ZYNIDrwText.h"
#include "ZYNQrlCtxBarConditionNumber.h"
#include "ZYNQrlCtxBarSeparator.h"

using namespace ctxbartest;

namespace {

// The plug-in conditions of the generative libraries: each answers the next
// of its late type's scripted answers (the last one repeats; none: no).
class AllowPlugIn : public ZYNIQrlCtxBarCondition {
 public:
  // The late type is the key into the shared answers. The bar gets these objects through the
  // dictionary, so a test cannot reach the instance and scripts it through the static members
  // instead.
  explicit AllowPlugIn(std::string lateType) : _lateType(std::move(lateType)) {}
  // Both marks are kept as one short text, so negation 0 with second 1 is recorded as "01".
  void SetData(unsigned char negation, unsigned char second) override {
    marks.push_back(std::to_string(negation) + std::to_string(second));
  }
  unsigned char Evaluate(ZYNQrlCtxBarCSOState& snapshot) override {
    // The size is recorded before the answer is looked up, so a call without a scripted answer
    // leaves a trace too.
    sizes.push_back(snapshot.elements.Size());
    std::vector<unsigned char>& queue = answers[_lateType];
    if (queue.empty()) return 0;
    unsigned char answer = queue.front();
    // The last answer is kept in the queue. With {0, 1} the first call gives 0, the second 1 and
    // each later one 1 again, so {1} allows every command that asks under this late type.
    if (queue.size() > 1) queue.erase(queue.begin());
    return answer;
  }
  // The copy keeps the late type and so draws from the same queue as its source. Copying a
  // condition neither uses up an answer nor starts the script again.
  ZYNIQrlCtxBarCondition* Clone() const override { return new AllowPlugIn(_lateType); }
  static inline std::map<std::string, std::vector<unsigned char>> answers;
  static inline std::vector<std::string> marks;
  static inline std::vector<int> sizes;

 private:
  std::string _lateType;
};
const char kProj[] = "CondDrwGenCtxBar_AllowProjView";
const char kSection[] = "CondDrwGenCtxBar_AllowSectionView";
const char kDetail[] = "CondDrwGenCtxBar_AllowDetailView";
ZYNBaseUnknown* MakeAllowProj() { return new AllowPlugIn(kProj); }
ZYNBaseUnknown* MakeAllowSection() { return new AllowPlugIn(kSection); }
ZYNBaseUnknown* MakeAllowDetail() { return new AllowPlugIn(kDetail); }

ZYNICAfrComponent_var ComponentOf(ZYNAdapterAfrCtxBar& bar, const char* name) {
  ZYNICAfrComponent* out = nullptr;
  bar.GetComponent(name, &out);
  ZYNICAfrComponent_var handle;
  // The pointer from GetComponent already carries a reference, which the handle takes over here.
  // If the component is missing, `out` stays null and the result is an empty handle.
  handle.Attach(out);
  return handle;
}
void AddStarterTo(ZYNICAfrComponent* component, const char* name, const char* header) {
  // A test may have removed the component, in which case nothing is added and the caller goes on.
  if (!component) return;
  ZYNAfrPropertyBundle bundle;
  bundle.PutZYNString("Command", header);
  ZYNBaseUnknown* child = nullptr;
  component->CreateChild(&child, "ZYNCmdStarter", name, "", 0, &bundle);
  // CreateChild returns a reference besides the one the tree keeps, so it is given back. A refused
  // child leaves the pointer null.
  if (child) child->Release();
}

// The sketcher's bar: one item in the row and one in the menu, and the
// calls it was given.
class SketcherBar : public ZYNAdapterAfrCtxBar {
 public:
  // The call is recorded before the item is added, so it shows up even when the row is missing.
  // The failure returned must not reach the caller: the tests expect S_OK from the whole fill.
  HRESULT FillCtxBar(ZYNString contextId) override {
    calls.push_back("bar " + std::string(contextId));
    AddStarterTo(ComponentOf(*this, "AfrContextBarRow1"), "SketcherItem", "SketcherHdr");
    return E_FAIL;  // not looked at
  }
  HRESULT FillCtxMenu(ZYNString contextId) override {
    calls.push_back("menu " + std::string(contextId));
    AddStarterTo(ComponentOf(*this, "AfrContextBarMenu"), "SketcherMenuItem", "SketcherHdr");
    return E_FAIL;
  }
  // Static because each fill works on a bar made by the factory, which the test does not hold. The
  // entries add up over several fills until SetUp clears them.
  static inline std::vector<std::string> calls;
  static inline bool absent = false;
};
// While `absent`, the sketcher's late type answers another interface only.
ZYNBaseUnknown* MakeSketcherBar() {
  if (SketcherBar::absent) return new sim::drafting::Marker<ZYNIDrwText>();
  return new SketcherBar();
}

const char* const kBarHeaders[] = {
    "SketcherHdr",
    "DrwFrontView",
    "DrwPageSetup",
    "ContextBar_DrwProjView",
    "ContextBar_DrwSectView",
    "ContextBar_DrwSectCutView",
    "ContextBar_DrwAlignedSectView",
    "ContextBar_DrwAlignedSectCutView",
    "ContextBar_DrwCircleDetailView",
    "ContextBar_DrwContourDetailView",
    "ZYNDrwTextTemplateHdr",
    "ZYNDrwTableTemplateHdr",
    "ZYNDrwDetailViewHdr",
    "ZYNDrwBrowserSheetHdr",
    "ZYNDrwBrowserTemplateHdr",
    "ZYNDrwBrowserViewHdr",
};

// The sketcher's items come first, so this line opens each expected row in which its bar took
// part.
const char kSketcherItem[] = "starter SketcherItem -> SketcherHdr\n";
// Two blanks of indentation mean one level down, so these starters are children of the container
// printed above them. The text fits only where no separator falls among them.
const char kFourSections[] =
    "  starter ContextBar_DrwSectView -> ContextBar_DrwSectView\n"
    "  starter ContextBar_DrwSectCutView -> ContextBar_DrwSectCutView\n"
    "  starter ContextBar_DrwAlignedSectView -> ContextBar_DrwAlignedSectView\n"
    "  starter ContextBar_DrwAlignedSectCutView -> ContextBar_DrwAlignedSectCutView\n";

class WorkbenchBar : public CtxBarTest {
 protected:
  // Registered once for the whole suite. Restart does not repeat it, and the sketcher's item still
  // appears after a Restart, so these entries outlive the reset.
  static void SetUpTestSuite() {
    ZYNFillDictionary("CS0WKS_AfrCtxBar", IID_ZYNIAfrCtxBar, &MakeSketcherBar, nullptr);
    ZYNFillDictionary(kProj, IID_ZYNIQrlCtxBarCondition, &MakeAllowProj, nullptr);
    ZYNFillDictionary(kSection, IID_ZYNIQrlCtxBarCondition, &MakeAllowSection, nullptr);
    ZYNFillDictionary(kDetail, IID_ZYNIQrlCtxBarCondition, &MakeAllowDetail, nullptr);
  }
  // Restart calls this as well, between two rows of a table. The static scripts and records have
  // to be cleared here, or the answers left over from one row would decide the next.
  void SetUp() override {
    for (const char* name : kBarHeaders) sim::menu::RegisterHeader(name);
    AllowPlugIn::answers.clear();
    AllowPlugIn::marks.clear();
    AllowPlugIn::sizes.clear();
    SketcherBar::calls.clear();
    SketcherBar::absent = false;
    ZYNPutEnv("ZYN_VB_LA", nullptr);
  }
  // The variable belongs to the process, so a value set by the menu test would otherwise reach the
  // tests that follow it.
  void TearDown() override { ZYNPutEnv("ZYN_VB_LA", nullptr); }

  // The bar of that late type, as the platform gets it.
  static ZYNIAfrCtxBar_var Bar(const char* lateType) {
    ZYNBaseUnknown_var object;
    // The new object's own reference passes to the local handle, which drops it on return. The
    // interface handle that is returned then keeps the object alive, or is empty if the interface
    // is not answered.
    object.Attach(ZYNObject(lateType));
    return ZYNIAfrCtxBar_var(object.get());
  }
  // The platform's refill: the bar emptied, then filled.
  static HRESULT Fill(const char* lateType = "Drw_AfrCtxBar") {
    // Filling only adds items, so without this step the row would still show those of the previous
    // fill. Clearing also brings back a component that a test has removed, which is why the
    // missing-row case below calls FillCtxBar directly.
    sim::ctxbar::Clear();
    ZYNIAfrCtxBar_var bar = Bar(lateType);
    return bar ? bar->FillCtxBar("MainViewer_CtxId") : E_NOINTERFACE;
  }
  static std::string Row() { return sim::ctxbar::Items(); }
  // A clean stand-in and a new document, for the next case of a table.
  void Restart() {
    sim::Reset();
    SetUp();
    // The cast limits the assignment to the document part of the fixture; the test object around
    // it stays as it is.
    static_cast<CtxBarDocument&>(*this) = CtxBarDocument();
  }
  // The header found is used without a check, so the name must be registered before either helper
  // is called.
  static void Unavailable(const char* header) { ZYNCommandHeader::GetHeaderFromList(header)->BecomeUnavailable(); }
  static bool Available(const char* header) { return ZYNCommandHeader::GetHeaderFromList(header)->IsAvailable(); }
};

TEST_F(WorkbenchBar, TheThreeBarsAreDataExtensionsOfTheirLateTypesOnThePlatformsBase) {
  struct Case {
    const ZYNMetaClass* meta;
    const char* name;
    const char* lateType;
    ZYNBaseUnknown* (*factory)();
  } cases[] = {
      {ZYNEDrwMainWkbAfrCtxBar::MetaObject(), "ZYNEDrwMainWkbAfrCtxBar", "Drw_AfrCtxBar",
       &CreateBOAZYNIAfrCtxBarZYNEDrwMainWkbAfrCtxBar},
      {ZYNEDrwDetailWkbAfrCtxBar::MetaObject(), "ZYNEDrwDetailWkbAfrCtxBar", "ZYNDrwDetailWkb_AfrCtxBar",
       &CreateBOAZYNIAfrCtxBarZYNEDrwDetailWkbAfrCtxBar},
      {ZYNEDrwBackWkbAfrCtxBar::MetaObject(), "ZYNEDrwBackWkbAfrCtxBar", "DrwBG_AfrCtxBar",
       &CreateBOAZYNIAfrCtxBarZYNEDrwBackWkbAfrCtxBar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZYNMetaClass::Find(c.name), c.meta);
    EXPECT_EQ(c.meta->GetKind(), ZYNMetaKind_DataExtension);
    EXPECT_STREQ(c.meta->GetLateType(), c.lateType);
    EXPECT_STREQ(c.meta->GetFramework(), "Quarlin");
    ASSERT_NE(c.meta->GetBase(), nullptr);
    EXPECT_STREQ(c.meta->GetBase()->GetClassName(), "ZYNAdapterAfrCtxBar");
    int entries = 0;
    for (const ZYNDictionaryEntry& e : ZYNListDictionary())
      if (e.implementation == c.name) {
        ++entries;
        EXPECT_EQ(e.lateType, c.lateType);
        EXPECT_EQ(e.iid, IID_ZYNIAfrCtxBar);
        EXPECT_FALSE(e.forwarded);
      }
    EXPECT_EQ(entries, 1);
    ZYNBaseUnknown* made = c.factory();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->IsA(), c.name);
    // The temporary handle holds a reference of its own and drops it at the end of the line, so
    // `made` still needs the Release that follows.
    EXPECT_TRUE(ZYNIAfrCtxBar_var(made));
    made->Release();
    ZYNIAfrCtxBar_var bar = Bar(c.lateType);
    ASSERT_TRUE(bar);
    EXPECT_STREQ(bar->IsA(), c.name);
  }
  auto* main = new ZYNEDrwMainWkbAfrCtxBar();
  EXPECT_EQ(main->GetPreferenceRepositoryName(), "DraftingSession");
  main->Release();
}

TEST_F(WorkbenchBar, TheMainBarPlacesTheItemsWhoseConditionsHoldAfterTheSketchersItems) {
  struct Case {
    const char* what;
    std::function<void(WorkbenchBar&)> setUp;
    std::string row;
  } cases[] = {
      {"nothing selected on an empty sheet", [](WorkbenchBar&) {},
       "starter DrwFrontView -> DrwFrontView\n"
       "separator PageSetup\n"
       "starter DrwPageSetup -> DrwPageSetup\n"},
      {"nothing selected on a sheet with a view", [](WorkbenchBar& t) { t.SetCurrentSheet(t.sheet2); }, ""},
      {"the drawing selected", [](WorkbenchBar& t) { t.Select({t.drawing.get()}); },
       "starter DrwPageSetup -> DrwPageSetup\n"},
      {"the drawing selected, then a projection",
       [](WorkbenchBar& t) {
         t.Select({t.drawing.get()});
         // One yes is enough for a second item in the row, and with it comes the separator that
         // was waiting since the page setup. In the row above nothing follows the page setup, so
         // no separator is shown.
         AllowPlugIn::answers[kProj] = {1};
       },
       "starter DrwPageSetup -> DrwPageSetup\n"
       "separator PageSetup\n"
       "starter ContextBar_DrwProjView -> ContextBar_DrwProjView\n"},
      {"two objects selected",
       [](WorkbenchBar& t) {
         t.Select({t.front2, t.drawing.get()});
         // Everything is allowed here, so the empty row can only come from the two selected
         // objects.
         AllowPlugIn::answers = {{kProj, {1}}, {kSection, {1}}, {kDetail, {1}}};
       },
       ""},
      // The separator that waits for a second item is placed in the
      // container, the row's first item.
      {"a view for which every section is allowed",
       [](WorkbenchBar& t) {
         t.Select({t.front2});
         // The single answer repeats for the four section commands. No projection is placed before
         // them, so the separator is still waiting when the container is filled and lands after
         // its first starter.
         AllowPlugIn::answers[kSection] = {1};
       },
       "container SectionList\n"
       "  starter ContextBar_DrwSectView -> ContextBar_DrwSectView\n"
       "  separator PageSetup\n"
       "  starter ContextBar_DrwSectCutView -> ContextBar_DrwSectCutView\n"
       "  starter ContextBar_DrwAlignedSectView -> ContextBar_DrwAlignedSectView\n"
       "  starter ContextBar_DrwAlignedSectCutView -> ContextBar_DrwAlignedSectCutView\n"},
      {"a view for which everything is allowed",
       [](WorkbenchBar& t) {
         t.Select({t.front2});
         // With the projection placed first, the separator goes into the row ahead of the section
         // list, and the container holds its four starters without one.
         AllowPlugIn::answers = {{kProj, {1}}, {kSection, {1}}, {kDetail, {1}}};
       },
       "starter ContextBar_DrwProjView -> ContextBar_DrwProjView\n"
       "separator PageSetup\n"
       "container SectionList\n" +
           std::string(kFourSections) +
           "container DetailList\n"
           "  starter ContextBar_DrwCircleDetailView -> ContextBar_DrwCircleDetailView\n"
           "  starter ContextBar_DrwContourDetailView -> ContextBar_DrwContourDetailView\n"},
      {"a view for which one section and one detail are allowed",
       [](WorkbenchBar& t) {
         t.Select({t.front2});
         // The answers are used up in the order of the commands. The third of four sections and
         // the second of two details get the yes, which gives the aligned section and the contour
         // detail. A condition asked twice would shift the answers and change the row.
         AllowPlugIn::answers = {{kProj, {1}}, {kSection, {0, 0, 1, 0}}, {kDetail, {0, 1}}};
         // The header is made unavailable to show that a list with just one allowed command places
         // its starter all the same.
         Unavailable("ContextBar_DrwAlignedSectView");
       },
       "starter ContextBar_DrwProjView -> ContextBar_DrwProjView\n"
       "separator PageSetup\n"
       "starter ContextBar_DrwAlignedSectView -> ContextBar_DrwAlignedSectView\n"
       "starter ContextBar_DrwContourDetailView -> ContextBar_DrwContourDetailView\n"},
      {"sections allowed whose first two headers are not registered",
       [](WorkbenchBar& t) {
         t.Select({t.front2});
         AllowPlugIn::answers[kSection] = {1};
         // All four conditions still hold, but only the last two commands have a header. Two are
         // enough for a container, and the separator follows the first starter really placed, not
         // the first command of the list.
         sim::menu::UnregisterHeader("ContextBar_DrwSectView");
         sim::menu::UnregisterHeader("ContextBar_DrwSectCutView");
       },
       "container SectionList\n"
       "  starter ContextBar_DrwAlignedSectView -> ContextBar_DrwAlignedSectView\n"
       "  separator PageSetup\n"
       "  starter ContextBar_DrwAlignedSectCutView -> ContextBar_DrwAlignedSectCutView\n"},
      {"sections allowed of which one header is registered",
       [](WorkbenchBar& t) {
         t.Select({t.front2});
         AllowPlugIn::answers[kSection] = {1};
         // With three headers gone one command remains, and it goes straight into the row as a
         // starter without a container.
         for (const char* h :
              {"ContextBar_DrwSectView", "ContextBar_DrwSectCutView", "ContextBar_DrwAlignedSectCutView"})
           sim::menu::UnregisterHeader(h);
       },
       "starter ContextBar_DrwAlignedSectView -> ContextBar_DrwAlignedSectView\n"},
      {"headers not registered or not available",
       [](WorkbenchBar&) {
         sim::menu::UnregisterHeader("DrwFrontView");
         // A header that exists but is not available hides this starter, so it is not forced like
         // the projection and the sections. With the front view gone too, no separator is placed
         // either.
         Unavailable("DrwPageSetup");
       },
       ""},
      {"an element of the selection that is no path",
       [](WorkbenchBar& t) {
         t.Select({t.drawing.get()});
         // The sheet is added as a bare object instead of a path and is not counted. Were it
         // counted, the row would be empty as for two selected objects.
         t.editor->GetCSO()->AddElement(t.sheet1);
       },
       "starter DrwPageSetup -> DrwPageSetup\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    c.setUp(*this);
    // The result is S_OK for the empty rows too: having nothing to place is no failure.
    EXPECT_EQ(Fill(), S_OK);
    EXPECT_EQ(Row(), kSketcherItem + c.row);
  }
}

TEST_F(WorkbenchBar, AForcedHeaderIsMadeAvailableAndStaysAvailable) {
  Select({front2});
  AllowPlugIn::answers = {{kProj, {1}}, {kSection, {1}}};
  // Two of the four section headers are blocked. Since the expected container still has all four
  // starters, forcing works for commands in a list as well as for one placed directly in the row.
  for (const char* h : {"ContextBar_DrwProjView", "ContextBar_DrwSectView", "ContextBar_DrwAlignedSectCutView"})
    Unavailable(h);
  EXPECT_EQ(Fill(), S_OK);
  EXPECT_EQ(Row(), kSketcherItem +
                       std::string("starter ContextBar_DrwProjView -> ContextBar_DrwProjView\n"
                                   "separator PageSetup\n"
                                   "container SectionList\n") +
                       kFourSections);
  EXPECT_TRUE(Available("ContextBar_DrwProjView"));
  EXPECT_TRUE(Available("ContextBar_DrwSectView"));
  // The plug-ins are asked with the snapshot and the marks of a new
  // condition.
  EXPECT_EQ(AllowPlugIn::sizes, (std::vector<int>(AllowPlugIn::sizes.size(), 1)));
  EXPECT_EQ(AllowPlugIn::marks.front(), "01");
}

TEST_F(WorkbenchBar, TheDetailSheetBarOffersTheTemplatesOnAnEmptySheetAndTheBackgroundBarNothing) {
  SetCurrentSheet(details);
  EXPECT_EQ(Fill("ZYNDrwDetailWkb_AfrCtxBar"), S_OK);
  EXPECT_EQ(Row(), std::string(kSketcherItem) +
                       "starter ZYNDrwTextTemplateHdr -> ZYNDrwTextTemplateHdr\n"
                       "starter ZYNDrwTableTemplateHdr -> ZYNDrwTableTemplateHdr\n"
                       "starter ZYNDrwDetailViewHdr -> ZYNDrwDetailViewHdr\n");
  // The same sheet stays current; selecting an object on it is enough to take the three template
  // starters away.
  Select({detailMain});
  EXPECT_EQ(Fill("ZYNDrwDetailWkb_AfrCtxBar"), S_OK);
  EXPECT_EQ(Row(), kSketcherItem);

  editor->GetCSO()->Empty();
  EXPECT_EQ(Fill("DrwBG_AfrCtxBar"), S_OK);
  EXPECT_EQ(Row(), kSketcherItem);
  // One call per fill, from the detail bar twice and the background bar once. The sketcher's bar
  // is asked even where nothing else is placed.
  EXPECT_EQ(SketcherBar::calls, (std::vector<std::string>(3, "bar MainViewer_CtxId")));
}

TEST_F(WorkbenchBar, ThePreferenceAtZeroSwitchesTheBarOffAndAMissingOrMistypedOneLeavesItOn) {
  const std::string full = kSketcherItem + std::string(
                                               "starter DrwFrontView -> DrwFrontView\n"
                                               "separator PageSetup\n"
                                               "starter DrwPageSetup -> DrwPageSetup\n");
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::string row;
  } cases[] = {
      {"no repository", [] { sim::settings::SetPreferencesMissing("DraftingSession"); }, full},
      {"no preference", [] { sim::settings::Preferences("DraftingSession"); }, full},
      {"at 1",
       [] {
         int on = 1;
         sim::settings::Preferences("DraftingSession").WritePreference("ContextBarCustoAvailability", &on, 1);
       },
       full},
      {"a text",
       [] { sim::settings::Preferences("DraftingSession").WritePreference("ContextBarCustoAvailability", "0"); }, full},
      {"at 0",
       [] {
         int off = 0;
         sim::settings::Preferences("DraftingSession").WritePreference("ContextBarCustoAvailability", &off, 1);
       },
       ""},
  };
  for (const Case& c : cases) {
    Restart();
    c.setUp();
    EXPECT_EQ(Fill(), S_OK) << c.what;
    EXPECT_EQ(Row(), c.row) << c.what;
    // Switched off means that the sketcher's bar is not called at all, not just that its items are
    // left out.
    EXPECT_EQ(SketcherBar::calls.size(), c.row.empty() ? 0u : 1u) << c.what;
  }
}

TEST_F(WorkbenchBar, WhileAnotherCommandRunsOnlyTheSketchersItemsAreShown) {
  sim::ctxbar::SetDefaultSelectionCommandActive(false);
  EXPECT_EQ(Fill(), S_OK);
  EXPECT_EQ(Row(), kSketcherItem);
  // The conditions are not even asked, so the check for the running command comes before their
  // evaluation.
  EXPECT_TRUE(AllowPlugIn::sizes.empty());
}

TEST_F(WorkbenchBar, WithoutEditorOrRowTheBarReportsAndKeepsWhatWasPlaced) {
  // This reference keeps the editor alive while it is not the current one, since it is made
  // current again further down.
  Ref<ZYNFrmEditor> kept(editor);
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(Fill(), E_UNEXPECTED);
  EXPECT_EQ(Row(), kSketcherItem);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrlCtxMenu.m/src/ZYNQrlWksAfrCtxBarAdapt:"), std::string::npos);

  sim::frame::SetCurrentEditor(editor);
  // Emptying the journal before each step makes every count of 1 below belong to that step alone.
  sim::Journal::Clear();
  sim::ctxbar::Clear();
  sim::ctxbar::RemoveComponent("AfrContextBarRow1");
  ZYNIAfrCtxBar_var bar = Bar("Drw_AfrCtxBar");
  // The bar is filled directly because Fill would clear first and so bring the removed row back.
  EXPECT_EQ(bar->FillCtxBar("MainViewer_CtxId"), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  // Without the sketcher's bar its items are missing, and the rest is placed.
  sim::Journal::Clear();
  SketcherBar::absent = true;
  EXPECT_EQ(Fill(), S_OK);
  EXPECT_EQ(Row(),
            "starter DrwFrontView -> DrwFrontView\n"
            "separator PageSetup\n"
            "starter DrwPageSetup -> DrwPageSetup\n");
  // The missing sketcher's bar is reported once, but unlike a missing editor or row it does not
  // change the result of the fill.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(WorkbenchBar, AComponentThatRefusesAChildLeavesItOutAndItDoesNotCount) {
  // Refusing one starter by name is an ordinary outcome and leaves no assertion, in contrast to
  // the refused container below.
  sim::ctxbar::RefuseChild("ZYNCmdStarter", "DrwFrontView");
  EXPECT_EQ(Fill(), S_OK);
  // No separator after an item that was not placed.
  EXPECT_EQ(Row(), kSketcherItem + std::string("starter DrwPageSetup -> DrwPageSetup\n"));
  EXPECT_TRUE(zyntest::Assertions().empty());

  Restart();
  Select({front2});
  AllowPlugIn::answers[kSection] = {1};
  // Without a name every container is refused. The four allowed sections have nowhere to go, and
  // they are not placed in the row instead.
  sim::ctxbar::RefuseChild("ZYNCmdContainer");
  EXPECT_EQ(Fill(), S_OK);
  EXPECT_EQ(Row(), kSketcherItem);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  Restart();
  Select({front2});
  AllowPlugIn::answers[kSection] = {1};
  // Here the container is created and stays in the row, but it cannot be reached as a component,
  // so it remains without starters.
  sim::ctxbar::WithoutComponentInterface("ZYNCmdContainer");
  EXPECT_EQ(Fill(), S_OK);
  EXPECT_EQ(Row(), kSketcherItem + std::string("container SectionList\n"));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// A bar of another library on the same adapter, with the model a test
// gives it.
class TestBar : public ZYNQrlWksAfrCtxBarAdapt {
 public:
  TestBar() : ZYNQrlWksAfrCtxBarAdapt(0, 0) {}
  // No test here writes to this repository, so the preference is missing and the bar stays
  // switched on.
  ZYNString GetPreferenceRepositoryName() override { return "TestBarSession"; }
  void Add(ZYNBaseUnknown* item) {
    _model.Append(item);
    // The model holds its own reference after Append, so the one from `new` is given back here.
    // Items can thus be passed straight from `new`, and the caller must not release them again.
    item->Release();
  }
  // A command whose condition is `holds` (a count of at least 0, or more
  // than 1000).
  static ZYNQrlCtxBarCommand* Command(const char* name, unsigned char force, bool holds = true,
                                      ZYNIQrlCtxBarCommandAction* action = nullptr) {
    ZYNQrlCtxBarConditionCollection condition;
    // The limit decides the result: a count of 0 is already greater than -1, while the one or two
    // elements selected in these tests stay far below 1000.
    condition *= ZYNQrlCtxBarConditionNumber(holds ? -1 : 1000, ZYNQrlCtxBarConditionNumber::Greater);
    return new ZYNQrlCtxBarCommand(name, force, condition, action);
  }
  static ZYNQrlCtxBarCommandList* List(const char* name, std::initializer_list<ZYNBaseUnknown*> items) {
    auto* list = new ZYNQrlCtxBarCommandList(name);
    for (ZYNBaseUnknown* item : items) {
      list->commands.Append(item);
      // As in Add, the reference of each item passes to the list. The list itself is returned with
      // one reference, which Add then takes over.
      item->Release();
    }
    return list;
  }
};

class LoggingAction : public ZYNIQrlCtxBarCommandAction {
 public:
  void Execute(ZYNQrlCtxBarCSOState& snapshot, ZYNString command) override {
    // The length of the printed row shows when the action ran: it covers the items placed up to
    // that moment and not the command's own.
    log.push_back(std::string(command) + " " + std::to_string(snapshot.elements.Size()) +
                  " row: " + std::to_string(sim::ctxbar::Items().size()));
  }
  static inline std::vector<std::string> log;
};

TEST_F(WorkbenchBar, ListsPlaceOneStarterOrAContainerOfTheStartersWhoseHeadersAreAvailable) {
  sim::menu::RegisterHeaders({"A", "B", "C", "D", "E"});
  // The lambda uses up the bar it is given: it is released before the row is read, so each case
  // makes a new one.
  auto fill = [&](TestBar* bar) {
    sim::ctxbar::Clear();
    bar->FillCtxBar("Id");
    bar->Release();
    return Row();
  };

  // One command of the list holds: shown whenever its header exists.
  Unavailable("A");
  auto* bar = new TestBar();
  // B does not hold, so A is the only command left and is forced although its force mark is 0 and
  // its header was just made unavailable.
  bar->Add(TestBar::List("Group", {TestBar::Command("A", 0), TestBar::Command("B", 0, false)}));
  EXPECT_EQ(fill(bar), kSketcherItem + std::string("starter A -> A\n"));
  EXPECT_TRUE(Available("A"));

  // Several hold and one header is available: that starter, not forced.
  Unavailable("A");
  Unavailable("B");
  bar = new TestBar();
  bar->Add(TestBar::List("Group", {TestBar::Command("A", 0), TestBar::Command("B", 0), TestBar::Command("C", 0)}));
  EXPECT_EQ(fill(bar), kSketcherItem + std::string("starter C -> C\n"));
  // A held as well but lost to C, so its header has not been touched. Forcing applies when one
  // command holds, not when one header is available.
  EXPECT_FALSE(Available("A"));

  // The two last available headers make a container; inside, each starter
  // is checked again.
  bar = new TestBar();
  // A and B are still unavailable from the case before, so only D and C qualify. They keep the
  // order of the list and not that of their registration.
  bar->Add(TestBar::List("Group", {TestBar::Command("A", 0), TestBar::Command("B", 0), TestBar::Command("D", 0),
                                   TestBar::Command("C", 0)}));
  EXPECT_EQ(fill(bar), kSketcherItem + std::string("container Group\n  starter D -> D\n  starter C -> C\n"));

  // Entries that are not commands, and unknown items, are skipped; a
  // separator replaces the one pending and waits for an item before it.
  bar = new TestBar();
  // Nothing precedes this separator, so it is not shown. Later "Third" replaces "Second" while
  // both wait, the empty list and the unknown object change nothing, and D finally brings "Third"
  // into the row between E and itself.
  bar->Add(new ZYNQrlCtxBarSeparator("First"));
  bar->Add(TestBar::Command("E", 0));
  bar->Add(new ZYNQrlCtxBarSeparator("Second"));
  bar->Add(new ZYNQrlCtxBarSeparator("Third"));
  bar->Add(TestBar::List("Empty", {}));
  bar->Add(new ZYNQrlCtxBarCSOState());
  bar->Add(TestBar::List("Mixed", {new ZYNQrlCtxBarSeparator("Inner"), TestBar::Command("D", 0)}));
  EXPECT_EQ(fill(bar), kSketcherItem + std::string("starter E -> E\nseparator Third\nstarter D -> D\n"));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(WorkbenchBar, ActionsRunWhenTheirConditionHoldsBeforeTheirItemIsPlaced) {
  sim::menu::RegisterHeaders({"A", "B", "C"});
  LoggingAction::log.clear();
  // Two elements are selected so that the snapshot size in each log line is 2.
  Select({front2, main1});
  auto* bar = new TestBar();
  bar->Add(TestBar::Command("A", 0, true, new LoggingAction()));
  // This action must leave no trace: the only B line expected in the log belongs to the command in
  // the group.
  bar->Add(TestBar::Command("B", 0, false, new LoggingAction()));
  bar->Add(TestBar::List("Group", {TestBar::Command("B", 0, true, new LoggingAction()),
                                   TestBar::Command("C", 0, true, new LoggingAction())}));
  sim::ctxbar::Clear();
  EXPECT_EQ(bar->FillCtxBar("Id"), S_OK);
  bar->Release();
  const std::size_t sketcher = std::string(kSketcherItem).size();
  const std::size_t a = std::string("starter A -> A\n").size();
  // The sketcher's line has 36 characters and A's has 15. A therefore logs 36, as it is not placed
  // yet, while B and C both log 51: the two actions of the group have run before anything of the
  // group is in the row.
  EXPECT_EQ(LoggingAction::log, (std::vector<std::string>{"A 2 row: " + std::to_string(sketcher),
                                                          "B 2 row: " + std::to_string(sketcher + a),
                                                          "C 2 row: " + std::to_string(sketcher + a)}));
}

TEST_F(WorkbenchBar, TheMenuGetsTheSketchersMenuAndBrowserItemsWhenTheViewerBackgroundIsSelected) {
  auto* manager = drawing->Add<sim::drafting::ContextManagerFacet>();
  manager->sheet = sheet1;
  // Each call starts from a cleared tree, so the states set between the calls add up but the menu
  // items do not.
  auto menu = [&](const char* id = "MainViewer_CtxId", const char* lateType = "Drw_AfrCtxBar") {
    sim::ctxbar::Clear();
    EXPECT_EQ(Bar(lateType)->FillCtxMenu(id), S_OK);
    return sim::ctxbar::Items("AfrContextBarMenu");
  };
  // The empty sub-menu is part of the cleared tree; the sketcher's item comes after it.
  const std::string sketcher = "container DisplaySubMenu\nstarter SketcherMenuItem -> SketcherHdr\n";
  EXPECT_EQ(menu(), sketcher);
  sim::visu::SetBackgroundSelected(true);
  Unavailable("ZYNDrwBrowserSheetHdr");
  // The background is already selected here, so the browser entry is missing only because of the
  // other viewer's id.
  EXPECT_EQ(menu("OtherViewer_CtxId"), sketcher);
  EXPECT_EQ(menu(),
            "container DisplaySubMenu\n"
            "  starter ZYNDrwBrowserSheetStr -> ZYNDrwBrowserSheetHdr\n"
            "starter SketcherMenuItem -> SketcherHdr\n");
  // The header was made unavailable above, and the entry was placed all the same. Like a forced
  // command in the bar, it makes its header available.
  EXPECT_TRUE(Available("ZYNDrwBrowserSheetHdr"));

  // The variable adds a second entry chosen by the manager's sheet: the view entry for an ordinary
  // sheet, the template entry for the detail sheet and none when there is no sheet. The sheet
  // entry stays in all three.
  ZYNPutEnv("ZYN_VB_LA", "1");
  const std::string withView =
      "container DisplaySubMenu\n"
      "  starter ZYNDrwBrowserSheetStr -> ZYNDrwBrowserSheetHdr\n"
      "  starter ZYNQrlBrowserViewStr -> ZYNDrwBrowserViewHdr\n"
      "starter SketcherMenuItem -> SketcherHdr\n";
  EXPECT_EQ(menu(), withView);
  EXPECT_EQ(menu("MainViewer_CtxId", "DrwBG_AfrCtxBar"), withView);
  manager->sheet = details;
  EXPECT_EQ(menu(),
            "container DisplaySubMenu\n"
            "  starter ZYNDrwBrowserSheetStr -> ZYNDrwBrowserSheetHdr\n"
            "  starter ZYNQrlBrowserTemplateStr -> ZYNDrwBrowserTemplateHdr\n"
            "starter SketcherMenuItem -> SketcherHdr\n");
  manager->sheet = nullptr;
  EXPECT_EQ(menu(),
            "container DisplaySubMenu\n"
            "  starter ZYNDrwBrowserSheetStr -> ZYNDrwBrowserSheetHdr\n"
            "starter SketcherMenuItem -> SketcherHdr\n");

  // The background is still selected and the sheet entry was there a moment ago without any sheet,
  // so its loss is due to the manager alone.
  sim::visu::SetContextualManagerAvailable(false);
  EXPECT_EQ(menu(), sketcher);
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_EQ(SketcherBar::calls.back(), "menu MainViewer_CtxId");
}

TEST_F(WorkbenchBar, TheMenuReportsAMissingMenuOrDisplaySubMenu) {
  sim::visu::SetBackgroundSelected(true);
  ZYNIAfrCtxBar_var bar = Bar("Drw_AfrCtxBar");
  // The three cases each remove one more thing the browser entries depend on: the sub-menu, the
  // menu around it, and the sub-menu's component interface. The result is S_OK each time, and the
  // assertions are counted together at the end.
  sim::ctxbar::RemoveComponent("AfrContextBarMenu/DisplaySubMenu");
  EXPECT_EQ(bar->FillCtxMenu("MainViewer_CtxId"), S_OK);
  sim::ctxbar::RemoveComponent("AfrContextBarMenu");
  EXPECT_EQ(bar->FillCtxMenu("MainViewer_CtxId"), S_OK);
  sim::ctxbar::WithoutComponentInterface("ZYNCmdContainer");
  // Clearing builds the tree anew, and only a container made after the setting lacks the
  // interface. Setting and clearing must keep this order.
  sim::ctxbar::Clear();  // a display sub-menu without the interface
  EXPECT_EQ(bar->FillCtxMenu("MainViewer_CtxId"), S_OK);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  EXPECT_EQ(sim::ctxbar::Items("AfrContextBarMenu/DisplaySubMenu"), "");
}

}  // namespace
