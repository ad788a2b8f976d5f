// Reading selected 2D-layout views into the visualisation record: which
// views count, how their answers combine per group, and the lines of the
// filter combo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutViewFixture.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimLayoutClipping.h"
#include "SimLayoutSections.h"
#include "SimLayoutVisuFilters.h"
#include "SimWorkingSupports.h"
#include "ZYN2DLVisualizationEdit.h"
#include "ZYNDialog.h"
#include "ZYNIAlias.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Values = ZYN2DLVisualizationValues;

// Runs `f` and checks how many failed checks it reported.
template <class F>
void ExpectReports(int count, F f) {
  // What counts is the journal's growth while f runs, not its total, so reports from earlier in
  // the test do not matter and the journal need not be cleared first.
  const auto before = zyntest::Assertions().size();
  f();
  EXPECT_EQ(zyntest::Assertions().size() - before, static_cast<std::size_t>(count));
}

// The visualisation interface of a view as its owning library would answer
// it; every answer is set by the test.
class TestVisu : public ZYNIDrwVisuEditProperties {
 public:
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& out) override {
    if (FAILED(ownerAnswer)) return ownerAnswer;
    out = owner;
    return S_OK;
  }
  // The flag is noted before the failure check, so a refused call leaves a trace too. Null entries
  // are passed on as they are, because the lines of the combo are matched to this list by
  // position.
  HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var& out, unsigned char sections) override {
    sectionsFlags.push_back(sections);
    if (FAILED(listAnswer)) return listAnswer;
    for (ZYNBaseUnknown* f : list) out.Append(ZYNBaseUnknown_var(f));
    return S_OK;
  }
  // A null filter with S_OK means the view has none, which is a valid answer and not a failure:
  // the first selects the line without filter, the second makes the group mixed.
  HRESULT GetFilter(ZYNBaseUnknown_var& out) override {
    if (FAILED(filterAnswer)) return filterAnswer;
    out = filter;
    return S_OK;
  }
  HRESULT SetFilter(const ZYNBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT IsVisibleIn3D(unsigned char& out) override { return Answer(visibleAnswer, out, visible); }
  HRESULT SetVisibleIn3D(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetBckgndDisplayModeIndex(int& out) override {
    out = backgroundIndex;
    return S_OK;
  }
  HRESULT SetBckgndDisplayModeIndex(int) override { return E_NOTIMPL; }
  HRESULT GetBckgnd2DMode(unsigned char& out) override { return Answer(S_OK, out, background2D); }
  HRESULT SetBckgnd2DMode(unsigned char) override { return E_NOTIMPL; }
  HRESULT ManageBoundariesOnSection(ZYNPathElement&, unsigned char, unsigned char) override { return E_NOTIMPL; }
  HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement&, unsigned char, unsigned char, unsigned char,
                                           unsigned char) override {
    return E_NOTIMPL;
  }
  HRESULT GetVisuModeOfAnnotation(unsigned char& out) override { return Answer(S_OK, out, annotation); }
  HRESULT SetVisuModeOfAnnotation(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetRenderingMode(int& out) override {
    if (FAILED(renderingAnswer)) return renderingAnswer;
    out = rendering;
    return S_OK;
  }
  HRESULT HasRenderingMode(unsigned char& out) override { return Answer(S_OK, out, ownRendering); }
  HRESULT SetRenderingMode(const int&) override { return E_NOTIMPL; }
  HRESULT ResetRenderingMode() override { return E_NOTIMPL; }
  HRESULT GetRenderingModeOfLayoutViewer(int&) override { return E_NOTIMPL; }
  HRESULT SetRenderingModeOfLayoutViewer(const int&) override { return E_NOTIMPL; }
  HRESULT GetAvailableRenderingModes(ZYNListValZYNString& out) override {
    out.Append("Shading");
    out.Append("Wireframe");
    return S_OK;
  }

  ZYNBaseUnknown* owner = nullptr;  // not owned
  HRESULT ownerAnswer = S_OK;
  std::vector<ZYNBaseUnknown*> list;  // not owned; entries may be null
  HRESULT listAnswer = S_OK;
  std::vector<unsigned char> sectionsFlags;
  ZYNBaseUnknown* filter = nullptr;  // not owned
  HRESULT filterAnswer = S_OK;
  bool visible = true;
  HRESULT visibleAnswer = S_OK;
  int backgroundIndex = 1;
  bool background2D = false, annotation = false;
  int rendering = 0;
  bool ownRendering = false;
  HRESULT renderingAnswer = S_OK;

 private:
  static HRESULT Answer(HRESULT answer, unsigned char& out, bool value) {
    if (SUCCEEDED(answer)) out = value ? 1 : 0;
    return answer;
  }
};

class TestAlias : public ZYNIAlias {
 public:
  void SetAlias(const ZYNUnicodeString& n) override { name = n; }
  ZYNUnicodeString GetAlias() override { return name; }
  ZYNUnicodeString name;
};

class TestCaptureInstance : public ZYNIDifCaptureInstance {
 public:
  ZYNBaseUnknown_var GetCapture() override { return nullptr; }
};

class TestLock : public ZYNIDftInheritedViewLock {
 public:
  unsigned char IsLocked() override { return locked ? 1 : 0; }
  bool locked = false;
};

// The context of a view in a drawing of the test's choice.
class DrawingContext : public layoutview::TestLayoutViewContext {
 public:
  ZYNIDrawing_var GetDrawing() override { return ZYNIDrawing_var(static_cast<ZYNBaseUnknown*>(drawing)); }
  Object* drawing = nullptr;  // not owned
};

class VisualizationRead : public ::testing::Test {
 protected:
  // One filter owner serves all views unless a test replaces it, because the filters are offered
  // just for views that share an owner.
  VisualizationRead() : owner(Object::Make("VisuFilters2DL")) {}

  // A 2D-layout view with its visualisation interface, listed with a path.
  TestVisu& View() {
    // View and path go to the same position of their lists. The returned reference points into the
    // object, which the objects member keeps alive even after a read has dropped the view from the
    // lists.
    Ref<Object> v = Object::Make("View2DL");
    auto* visu = v->Add<TestVisu>();
    visu->owner = owner.get();
    objects.push_back(v);
    views.Append(ZYNBaseUnknown_var(v.get()));
    paths.Append(ZYNBaseUnknown_var(Object::Make("Path").get()));
    return *visu;
  }
  static Object& ObjectOf(TestVisu& visu) { return *sim::OwnerOf(&visu); }
  Object* Filter(const std::string& name, int kind) {
    Ref<Object> f = Object::Make("Filter2DL");
    f->Add<TestAlias>()->name = ZYNUnicodeString(name.c_str());
    f->Add<sim::drafting::FilterAccessFacet>()->kind = kind;
    objects.push_back(f);
    return f.get();
  }
  // The member lists are passed themselves, and the reader removes entries it cannot use, so a
  // second Read in the same test starts from the shortened lists.
  Values Read(HRESULT expected = S_OK) {
    Values values;
    EXPECT_EQ(ReadVisualizationValues(views, paths, values), expected);
    return values;
  }
  static std::vector<std::string> Names(const Values& v) {
    std::vector<std::string> out;
    for (const ZYNUnicodeString& n : v._filterNames) out.push_back(n.ToUTF8());
    return out;
  }
  static std::string NoFilter() { return ZYNMsgCatalog::BuildMessage("ZYN2DLVisualizationFrame", "NoFilter").ToUTF8(); }

  Ref<Object> owner;
  std::vector<Ref<Object>> objects;
  ZYNListValZYNBaseUnknown_var views, paths;
};

TEST_F(VisualizationRead, EntriesWithoutTheInterfaceLeaveBothListsAtTheirPosition) {
  View();
  Ref<Object> plain = Object::Make("Line");
  ZYNBaseUnknown_var firstPath = paths[1];
  views.Append(ZYNBaseUnknown_var(plain.get()));
  paths.Append(ZYNBaseUnknown_var(Object::Make("Path").get()));
  TestVisu& last = View();
  ZYNBaseUnknown_var lastPath = paths[3];
  // Position 2 goes from both lists, so the third view and the third path both become number 2 and
  // still belong together. Had the path stayed, the last view would be paired with the path of the
  // line.
  ExpectReports(1, [&] { Read(); });
  ASSERT_EQ(views.Size(), 2);
  ASSERT_EQ(paths.Size(), 2);
  EXPECT_EQ(views[2].get(), &ObjectOf(last));
  EXPECT_EQ(paths[1], firstPath);
  EXPECT_EQ(paths[2], lastPath);
}

TEST_F(VisualizationRead, SelectionsWithoutViewsAnswerAnErrorAndLeaveTheRecord) {
  Values fresh;
  {
    Values values;
    EXPECT_EQ(ReadVisualizationValues(views, paths, values), E_INVALIDARG);
    EXPECT_EQ(values._filterNames.Size(), 0);
  }
  Ref<Object> plain = Object::Make("Line");
  views.Append(ZYNBaseUnknown_var(plain.get()));
  paths.Append(ZYNBaseUnknown_var(Object::Make("Path").get()));
  Values values;
  ExpectReports(1, [&] { EXPECT_EQ(ReadVisualizationValues(views, paths, values), E_INVALIDARG); });
  EXPECT_EQ(values._filterNames.Size(), 0);
  EXPECT_EQ(values._hideIn3DState, fresh._hideIn3DState);
  EXPECT_EQ(values._allViewsLocked, fresh._allViewsLocked);

  // Lists that do not pair up are refused before anything is read.
  View();
  // The call before took the rejected line out of both lists, so one view now faces no path. The
  // view still being listed afterwards shows that the lengths are checked before entries are
  // dropped.
  paths.RemovePosition(paths.Size());
  ExpectReports(1, [&] { EXPECT_EQ(ReadVisualizationValues(views, paths, values), E_UNEXPECTED); });
  EXPECT_EQ(views.Size(), 1);
  EXPECT_EQ(values._filterNames.Size(), 0);
}

TEST_F(VisualizationRead, InstancesAnswerThroughTheirReference) {
  struct Instance : ZYNIPLMNavInstance {
    HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& out) override {
      out = nullptr;
      if (!ref) return E_FAIL;
      out = ZYNIPLMNavReference_var(static_cast<ZYNBaseUnknown*>(ref));
      return out ? S_OK : E_FAIL;
    }
    Object* ref = nullptr;
  };
  struct Reference : ZYNIPLMNavReference {
    HRESULT ListInstances(ZYNListVal<ZYNIPLMNavInstance*>&) override { return S_OK; }
  };
  Ref<Object> reference = Object::Make("ViewRef");
  reference->Add<TestVisu>();
  reference->Add<Reference>();
  Ref<Object> instance = Object::Make("ViewInst");
  instance->Add<Instance>()->ref = reference.get();
  ZYNIDrwVisuEditProperties_var visu = GetVisuEditProperties(ZYNBaseUnknown_var(instance.get()));
  ASSERT_TRUE(visu);
  // Equality with the reference, not the instance, shows where the interface was found. With the
  // link cut below, the instance has no interface of its own to fall back on, and the result is
  // null.
  EXPECT_EQ(visu->IsEqual(reference.get()), 1);
  instance->Get<Instance>()->ref = nullptr;
  EXPECT_FALSE(GetVisuEditProperties(ZYNBaseUnknown_var(instance.get())));
  EXPECT_FALSE(GetVisuEditProperties(ZYNBaseUnknown_var(Object::Make("Line").get())));
}

TEST_F(VisualizationRead, PlainGroupsCombineOverTheViews) {
  // A failing view does not count; the value of hide-in-3D is the negation.
  TestVisu& a = View();
  // This view would give hide-in-3D true, the other gives false; state 8 with false shows the
  // failing one was left out. Once it answers, the state is 32 and the value kept is the first
  // view's, true.
  a.visibleAnswer = E_FAIL;
  a.visible = false;
  a.annotation = true;
  a.backgroundIndex = 2;
  TestVisu& b = View();
  b.annotation = true;
  b.backgroundIndex = 3;
  b.background2D = true;
  Values v = Read();
  EXPECT_EQ(v._hideIn3DState, 8);
  EXPECT_FALSE(v._hideIn3D);
  EXPECT_EQ(v._forceAnnotationState, 8);
  EXPECT_TRUE(v._forceAnnotation);
  EXPECT_EQ(v._backgroundModeState, 32);
  EXPECT_EQ(v._backgroundModeIndex, 2);
  EXPECT_EQ(v._background2DModeState, 32);
  EXPECT_FALSE(v._background2DMode);

  a.visibleAnswer = S_OK;
  v = Read();
  EXPECT_EQ(v._hideIn3DState, 32);
  EXPECT_TRUE(v._hideIn3D);
}

TEST_F(VisualizationRead, FilterGroupFollowsTheSharedOwnerAndFilter) {
  Object* display = Filter("Display.1", 1);
  Object* mask = Filter("Mask.1", 0);
  TestVisu& a = View();
  TestVisu& b = View();
  // The null entry in front stands for the line without filter. Lines count from 1, so no filter
  // is 1, Display.1 is 2 and Mask.1 is 3; -1 means that no line is selected.
  for (TestVisu* v : {&a, &b}) v->list = {nullptr, display, mask};

  struct Case {
    const char* name;
    Object* filterA;
    Object* filterB;
    bool otherOwner;
    int state, index;
  };
  Ref<Object> otherOwner = Object::Make("VisuFilters2DL");
  for (const Case& c :
       {Case{"both without filter", nullptr, nullptr, false, 8, 1}, Case{"both on the mask", mask, mask, false, 8, 3},
        Case{"different filters", display, mask, false, 32, -1},
        Case{"one without filter", nullptr, mask, false, 32, -1},
        Case{"different owners", display, display, true, 4, -1}}) {
    SCOPED_TRACE(c.name);
    a.filter = c.filterA;
    b.filter = c.filterB;
    // In the last case both views use the same filter and just the owner differs. That alone gives
    // state 4 and cuts the combo down to the line without filter.
    b.owner = c.otherOwner ? otherOwner.get() : owner.get();
    Values v = Read();
    EXPECT_EQ(v._filterState, c.state);
    EXPECT_EQ(v._filterIndex, c.index);
    const std::vector<std::string> lines = c.otherOwner ? std::vector<std::string>{NoFilter()}
                                                        : std::vector<std::string>{NoFilter(), "Display.1", "Mask.1"};
    EXPECT_EQ(Names(v), lines);
  }
  // Views outside sections ask for every filter kind.
  ASSERT_FALSE(a.sectionsFlags.empty());
  EXPECT_EQ(a.sectionsFlags.front(), 0);
}

TEST_F(VisualizationRead, UnreadableFilterCountsAsDisagreeing) {
  Object* display = Filter("Display.1", 1);
  TestVisu& a = View();
  a.list = {nullptr, display};
  TestVisu& b = View();
  b.filterAnswer = E_FAIL;
  Values v = Read();
  EXPECT_EQ(v._filterState, 32);
  EXPECT_EQ(v._filterIndex, -1);
}

TEST_F(VisualizationRead, FilterLinesStayAlignedWithTheListPastBadEntries) {
  Object* mask = Filter("Mask.1", 0);
  Ref<Object> nameless = Object::Make("Filter2DL");
  TestVisu& a = View();
  a.list = {nullptr, nullptr, nameless.get(), mask};
  a.filter = mask;
  Values v;
  ExpectReports(2, [&] { v = Read(); });
  EXPECT_EQ(v._filterState, 8);
  ASSERT_EQ(v._filterIndex, 4);
  EXPECT_EQ(Names(v), (std::vector<std::string>{NoFilter(), "", "", "Mask.1"}));
  EXPECT_EQ(v._filterKinds.Items(), (std::vector<int>{-1, -1, -1, 0}));
  EXPECT_EQ(v._filterNames[v._filterIndex].ToUTF8(), "Mask.1");
}

TEST_F(VisualizationRead, ClippingFrameAndBackPlane) {
  using sim::drafting::ClippingFacet;
  TestVisu& a = View();
  auto* clipA = ObjectOf(a).Add<ClippingFacet>();
  // The back plane, its flag and the box clipping together turn both states to 16, with the back
  // plane's value still shown. Clearing the flag below is enough to bring both back to 8.
  clipA->backPlaneOn = true;
  clipA->backPlaneFlag = true;
  ObjectOf(a).Add<sim::drafting::BoxClippingFacet>();
  Values v = Read();
  EXPECT_EQ(v._clippingFrameState, 16);
  EXPECT_EQ(v._backClippingState, 16);
  EXPECT_TRUE(v._backClipping);

  // Without the flag the box does not lock the frame; a capture instance
  // with another frame is not asked.
  clipA->backPlaneFlag = false;
  TestVisu& capture = View();
  auto* clipC = ObjectOf(capture).Add<ClippingFacet>();
  clipC->frameState = 1;
  ObjectOf(capture).Add<TestCaptureInstance>();
  v = Read();
  EXPECT_EQ(v._clippingFrameState, 8);
  EXPECT_FALSE(v._clippingFrame);
  EXPECT_EQ(v._backClippingState, 8);

  TestVisu& b = View();
  // This view is no capture, so its frame counts against the first view's, and its back plane,
  // left at the default, against the one switched on. Both states become 32.
  ObjectOf(b).Add<ClippingFacet>()->frameState = 1;
  v = Read();
  EXPECT_EQ(v._clippingFrameState, 32);
  EXPECT_EQ(v._backClippingState, 32);
}

TEST_F(VisualizationRead, ClipProfileTakesTheFirstAndMarksDifferences) {
  using sim::drafting::ClippingFacet;
  TestVisu& a = View();
  ObjectOf(a).Add<ClippingFacet>()->profile = ZYN2DLClipProfileVP(10, 20, 30, 2, 3, true);
  TestVisu& capture = View();
  // The capture's profile differs in every field. Had it counted, the display and the thickness
  // would be mixed too, but both stay 8.
  ObjectOf(capture).Add<ClippingFacet>()->profile = ZYN2DLClipProfileVP(1, 1, 1, 9, 9, false);
  ObjectOf(capture).Add<sim::drafting::CaptureFacet>();
  TestVisu& b = View();
  // Blue 31 against 30 is enough to make the one colour state mixed, and line type 4 against 3
  // does the same for its own state. Thickness 2 is shared. The values shown are the first view's.
  ObjectOf(b).Add<ClippingFacet>()->profile = ZYN2DLClipProfileVP(10, 20, 31, 2, 4, true);
  Values v = Read();
  EXPECT_EQ(v._clipDisplayState, 8);
  EXPECT_TRUE(v._clipDisplay);
  EXPECT_EQ((std::vector<int>{v._clipColorRed, v._clipColorGreen, v._clipColorBlue, v._clipThickness, v._clipLineType}),
            (std::vector<int>{10, 20, 30, 2, 3}));
  EXPECT_EQ(v._clipColorState, 32);
  EXPECT_EQ(v._clipThicknessState, 8);
  EXPECT_EQ(v._clipLineTypeState, 32);
}

TEST_F(VisualizationRead, RenderingStyle) {
  TestVisu& a = View();
  // As the first view cannot be read, the second one gives the mode 5. The third answers 5 without
  // a mode of its own and still agrees; at 6 it does not.
  a.renderingAnswer = E_FAIL;
  TestVisu& b = View();
  b.rendering = 5;
  b.ownRendering = true;
  TestVisu& c = View();
  c.rendering = 5;
  Values v = Read();
  EXPECT_TRUE(v._renderingAvailable);
  EXPECT_EQ(v._renderingMode, 5);
  EXPECT_EQ(v._renderingStyleState, 8);
  EXPECT_EQ(v._renderingStyles.Size(), 2);
  c.rendering = 6;
  EXPECT_EQ(Read()._renderingStyleState, 32);

  // A first view with no mode of its own is contradicted by one that has.
  b.ownRendering = false;
  c.ownRendering = true;
  v = Read();
  // The first readable view has no mode of its own, so this is 0, while _repViewMode still holds
  // the 5 which that view answers.
  EXPECT_EQ(v._renderingMode, 0);
  EXPECT_EQ(v._repViewMode, 5);
  EXPECT_EQ(v._renderingStyleState, 32);
}

TEST_F(VisualizationRead, LayoutViewerModeComesFromTheFirstViewsDrawing) {
  Ref<Object> drawing = sim::drafting::NewDrawing("Layout1", "Layout2DL");
  TestVisu& a = View();
  a.rendering = 5;
  ObjectOf(a).Add<DrawingContext>()->drawing = drawing.get();
  View().rendering = 5;
  // The drawing lacks the facet for the viewer's mode: this is reported once and the view's 5
  // stands in. The second view has no drawing context and adds no report, as just the first view's
  // drawing is asked.
  ExpectReports(1, [&] { EXPECT_EQ(Read()._layoutViewMode, 5); });

  drawing->Add<sim::drafting::LayoutRenderingModeFacet>()->viewerMode = 9;
  Values v = Read();
  EXPECT_EQ(v._repViewMode, 5);
  EXPECT_EQ(v._layoutViewMode, 9);
  EXPECT_EQ(v._renderingStyleState, 8);
}

TEST_F(VisualizationRead, SubViewsOfferedOnlyForSectionsOfSeveralViews) {
  using sim::drafting::LayoutSectionFacet;
  Ref<Object> s1 = Object::Make("V"), s2 = Object::Make("V");
  TestVisu& a = View();
  auto* single = ObjectOf(a).Add<LayoutSectionFacet>();
  // One sub-view is not enough to offer the choice. The second section has two, and it makes the
  // choice available even though the first is still selected.
  single->subViews = {s1.get()};
  single->displaySubViews = false;
  Values v = Read();
  EXPECT_FALSE(v._subViewsAvailable);

  TestVisu& b = View();
  auto* pair = ObjectOf(b).Add<LayoutSectionFacet>();
  pair->subViews = {s1.get(), s2.get()};
  pair->displaySubViews = false;
  v = Read();
  EXPECT_TRUE(v._subViewsAvailable);
  EXPECT_EQ(v._subViewsState, 8);
  EXPECT_FALSE(v._displaySubViews);
}

TEST_F(VisualizationRead, LocksOfTheViews) {
  TestVisu& a = View();
  TestVisu& b = View();
  auto* lockA = ObjectOf(a).Add<TestLock>();
  auto* lockB = ObjectOf(b).Add<TestLock>();
  struct Case {
    bool a, b, all;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    lockA->locked = c.a;
    lockB->locked = c.b;
    EXPECT_EQ(Read()._allViewsLocked, c.all) << c.a << c.b;
  }
  // An object without the lock interface counts as not locked. A null one gives the same answer
  // but is reported.
  EXPECT_FALSE(IsViewLocked(ZYNBaseUnknown_var(Object::Make("Line").get())));
  ExpectReports(1, [&] { EXPECT_FALSE(IsViewLocked(nullptr)); });
}

// A section with two shown boundaries, and another section whose boundary 1
// is shown and boundary 2 hidden in it, for its sub-views.
class VisualizationBoundaries : public VisualizationRead {
 protected:
  VisualizationBoundaries() : other(Object::Make("Section2DL")) {
    // The section goes into the lists here, so it is already selected when a test begins, and the
    // test on sub-views alone has to clear them. The other section is reached through its
    // sub-views and is not selected itself.
    TestVisu& s = View();
    section = ObjectOf(s).Add<sim::drafting::SectionBoundariesFacet>();
    section->properties = ZYN2DLSectionBoundariesVP(1, 2, 3, 4, 5);
    sim::drafting::AddSectionBoundary(*section, true);
    sim::drafting::AddSectionBoundary(*section, true);
    otherBoundaries = other->Add<sim::drafting::SectionBoundariesFacet>();
    sim::drafting::AddSectionBoundary(*otherBoundaries, true);
    sim::drafting::AddSectionBoundary(*otherBoundaries, true, false);
    bounds = other->Add<sim::drafting::SectionSubViewBoundsFacet>();
  }
  TestVisu& SubView(std::pair<int, int> range) {
    TestVisu& sub = View();
    ObjectOf(sub).Add<sim::drafting::Layout2DViewInSectionFacet>()->section = other.get();
    // The range is found by the address of the view object. Its numbers count from 1, so boundary
    // 1 is boundaries[0].
    bounds->ranges[&ObjectOf(sub)] = range;
    return sub;
  }
  sim::drafting::SectionBoundariesFacet* section;
  Ref<Object> other;
  sim::drafting::SectionBoundariesFacet* otherBoundaries;
  sim::drafting::SectionSubViewBoundsFacet* bounds;
};

TEST_F(VisualizationBoundaries, SectionAndSubViewMergeIntoOneMode) {
  Values v = Read();
  EXPECT_TRUE(v._boundPropertiesAvailable);
  EXPECT_EQ(v._boundDisplayAllState, 8);
  EXPECT_TRUE(v._boundDisplayAll);
  EXPECT_EQ(
      (std::vector<int>{v._boundColorRed, v._boundColorGreen, v._boundColorBlue, v._boundLineType, v._boundThickness}),
      (std::vector<int>{1, 2, 3, 4, 5}));

  // A reversed range is taken in order: its second boundary is hidden.
  SubView({2, 1});
  // The range becomes boundaries 1 and 2, one shown and one hidden. Merged with the section, whose
  // two are both shown, this makes display-all mixed, and the value kept is the section's true.
  // The separate switches for the first and second boundary are not offered while a section is
  // selected.
  v = Read();
  EXPECT_TRUE(v._boundPropertiesAvailable);
  EXPECT_FALSE(v._boundDisplayAvailable);
  EXPECT_EQ(v._boundDisplayAllState, 32);
  EXPECT_TRUE(v._boundDisplayAll);
}

TEST_F(VisualizationBoundaries, SubViewsAloneGiveTheirTwoBoundaries) {
  views.RemoveAll();
  paths.RemoveAll();
  SubView({1, 2});
  Values v = Read();
  EXPECT_FALSE(v._boundPropertiesAvailable);
  EXPECT_TRUE(v._boundDisplayAvailable);
  EXPECT_EQ(v._boundDisplayFirstState, 8);
  EXPECT_TRUE(v._boundDisplayFirst);
  EXPECT_FALSE(v._boundDisplaySecond);

  // A range not one apart is skipped; a missing boundary counts as hidden.
  SubView({1, 3});
  // Boundaries 1 and 3 are two apart, so this sub-view is reported and left out, and the state
  // rests on the earlier one.
  ExpectReports(1, [&] { v = Read(); });
  EXPECT_EQ(v._boundDisplayFirstState, 8);
  otherBoundaries->boundaries[0] = nullptr;
  ExpectReports(2, [&] { v = Read(); });
  // The two reports are the skipped range again and the missing boundary 1.
  EXPECT_FALSE(v._boundDisplayFirst);
}

}  // namespace
