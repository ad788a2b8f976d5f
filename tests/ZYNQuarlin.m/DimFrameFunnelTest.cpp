// The funnel panel: its controls and preview sketch, reading a selection and
// writing each dimension back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SimDialogControls.h"
#include "SimDimensions.h"
#include "SimExtensionLines.h"
#include "SimJournal.h"
#include "SimReps.h"
#include "ZYN2DArcCircleRep.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DCustomRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DViewer.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwDimFrameFunnel.h"

// Drives the funnel panel from outside: a test builds the frame on a page, hands it simulated
// dimensions, operates its controls and checks what Apply writes to a dimension's extension line
// and funnel. The probe gives the tests the frame's modified flag, sketch and viewer; the fixture
// further down finds controls by name and reaches the stored values. Make has to run before
// Initialize or a control lookup, because both go through the frame pointer. Dimensions store
// millimetres and degrees while the spinners hold converted values, so expectations on the two
// sides use different units.
class ZYNDrwDimFrameFunnelProbe {
 public:
  using Frame = ZYNDrwDimFrameFunnel;
  static int Modified(const Frame& f) { return f._modified; }
  static ZYN2DBagRep* Sketch(const Frame& f) { return f._sketch; }
  static ZYN2DViewer* Viewer(const Frame& f) { return f._viewer; }
};

namespace {

using sim::Object;
using sim::Ref;
using Probe = ZYNDrwDimFrameFunnelProbe;

// Spinners are set and compared in the converted unit, the stored funnel in plain millimetres:
// spinning to Mm(12) must store a height of 12.
double Mm(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, v); }
double Deg(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, v); }

// The defaults let a test name only the values it cares about, as in Dim({.height = 4}).
// Designated initializers must follow the declaration order here, so moving a field breaks callers
// that name several.
struct Funnel {
  bool on = true;
  double height = 10, width = 5, angle = 45;
  int mode = 0, side = 2;
};

// The page owns the frame and the frame's controls, while `frame` is a plain pointer. Replacing or
// dropping `page` therefore leaves `frame` and any control pointer dangling until Make runs again.
class DimFrameFunnelTest : public ::testing::Test {
 protected:
  // Option 0 gives the reduced frame, without check box, separator or preview; option 1 gives the
  // full one. The new frame is not deleted here because its parent page keeps it.
  ZYNDrwDimFrameFunnel* Make(int option) {
    frame = new ZYNDrwDimFrameFunnel(page.get(), "Funnel", option);
    frame->Build();
    return frame;
  }
  // A dimension with a linear extension line and a funnel of those values.
  Ref<Object> Dim(const Funnel& f) {
    Ref<Object> d = sim::dims::NewDimension("Dim", 0, nullptr, {});
    // SetFunnel takes the side before the mode, the reverse of the struct. It has no parameters
    // for height and angle, so those go in through the returned facet; this setup does not count
    // in the facet's `writes`.
    sim::dims::FunnelFacet& funnel = sim::dims::SetFunnel(*d, f.on, f.side, f.mode, f.width);
    funnel.height = f.height;
    funnel.angle = f.angle;
    return d;
  }
  // Goes from the dimension to its extension line, then to the line's funnel object, with no null
  // checks on the way. Use it only on a dimension that still has its funnel.
  static sim::dims::FunnelFacet& FunnelOf(Object& d) {
    Object* line = d.Get<sim::dims::DimensionFacet>()->extensionLine.get();
    return *line->Get<sim::dims::ExtensionLineLinearFacet>()->funnel->Get<sim::dims::FunnelFacet>();
  }
  // The on/off switch and the forbidden flag sit on the extension line, not on the funnel, so this
  // also works once the funnel object has been removed.
  static sim::dims::ExtensionLineFacet& LineOf(Object& d) {
    return *d.Get<sim::dims::DimensionFacet>()->extensionLine->Get<sim::dims::ExtensionLineFacet>();
  }
  void Initialize(std::vector<Ref<Object>> objects, int forcedSide = 0) {
    // Objects are appended, so a test that initializes a second time must first assign an empty
    // list. The frame then filters this same list in place, which lets tests check what it kept.
    for (auto& o : objects) list.Append(ZYNBaseUnknown_var(o.get()));
    frame->Initialize(list, forcedSide);
  }
  template <class T = ZYNDialog>
  T* Control(const char* name) const {
    // Gives null both when no control has the name and when the control is of another type, so
    // callers can test for presence with it.
    return dynamic_cast<T*>(Find(frame, name));
  }
  static ZYNDialog* Find(const ZYNDialog* root, const char* name) {
    // Asks the root first and then descends depth first, so a control nested in an inner frame is
    // found too. The root's own name is not compared, and the first match wins.
    if (ZYNDialog* c = root->FindChild(name)) return c;
    for (ZYNDialog* child : root->GetChildren())
      if (ZYNDialog* c = Find(child, name)) return c;
    return nullptr;
  }
  ZYNDlgSpinner* Spinner(const char* name) const { return Control<ZYNDlgSpinner>(name); }
  ZYNDlgCombo* Combo(const char* name) const { return Control<ZYNDlgCombo>(name); }
  ZYNDlgCheckButton* Check() const { return Control<ZYNDlgCheckButton>("CheckButtonFunnel"); }

  sim::Ref<ZYNDlgFrame> page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
  ZYNDrwDimFrameFunnel* frame = nullptr;  // kept by the page
  ZYNListValZYNBaseUnknown_var list;
};

TEST_F(DimFrameFunnelTest, BuildMakesTheControlsWithTheirUnitsRangesAndLines) {
  for (int option : {0, 1}) {
    SCOPED_TRACE(option);
    page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
    Make(option);
    EXPECT_STREQ(frame->IsA(), "ZYNDrwDimFrameFunnel");
    EXPECT_EQ(frame->GetResourceFilename(0), "ZYNDrwDimFrameFunnel");
    for (const char* name : {"CheckButtonFunnel", "Separator", "LabelHeightSpace", "FramePreview", "Viewer"})
      EXPECT_EQ(Control(name) != nullptr, option != 0) << name;
    for (const char* name : {"SpinnerHeight", "SpinnerWidth"}) {
      ZYNDlgSpinner* s = Spinner(name);
      ASSERT_TRUE(s && s->HasRange()) << name;
      EXPECT_NEAR(s->GetMinimum(), Mm(0), 1e-12);
      EXPECT_NEAR(s->GetStep(), Mm(1), 1e-12);
    }
    // Nothing has been initialized yet, so 45 degrees is the angle the frame starts with by
    // itself.
    EXPECT_NEAR(Spinner("SpinnerAngle")->GetValue(), Deg(45), 1e-12);
    EXPECT_EQ(Combo("ComboFunnelMode")->GetLineCount(), 2);
    EXPECT_EQ(Combo("ComboFunnelSide")->GetLineCount(), 3);
  }
}

// The preview's 18 elements, checked as geometry.
TEST_F(DimFrameFunnelTest, ThePreviewSketchIsTheFunnelDrawing) {
  Make(1);
  ZYN2DViewer* viewer = Probe::Viewer(*frame);
  ZYN2DBagRep* sketch = Probe::Sketch(*frame);
  ASSERT_TRUE(viewer && sketch);
  EXPECT_EQ(viewer->GetWidth(), 145);
  EXPECT_EQ(viewer->GetHeight(), 130);
  float rgb[3];
  viewer->GetBackgroundColor(rgb);
  EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 3 * 255.f);
  ASSERT_EQ(viewer->GetReps(), std::vector<ZYN2DRep*>{sketch});
  // 8 lines, 6 triangles, 1 arc and 3 texts. The tables below address them by child index, so
  // adding or reordering an element shifts the indices after it.
  ASSERT_EQ(sketch->GetChildrenCount(), 18);

  struct Line {
    int index;
    float x1, y1, x2, y2;
    int thickness;
  };
  for (const Line& l : std::vector<Line>{{0, 0, 20, 0, 170, 2},
                                         {1, 20, 20, 20, 80, 2},
                                         {2, 20, 80, 80, 120, 2},
                                         {3, 80, 120, 80, 170, 2},
                                         {4, 0, 160, 80, 160, 2},
                                         {7, 20, 60, 80, 60, 1},
                                         {10, 100, 160, 100, 120, 1},
                                         {13, 20, 80, 80, 80, 1}}) {
    SCOPED_TRACE(l.index);
    auto* rep = dynamic_cast<ZYN2DLineRep*>(sketch->GetChild(l.index));
    ASSERT_TRUE(rep);
    float a[2], b[2];
    rep->GetPoints(a, b);
    EXPECT_EQ((std::vector<float>{a[0], a[1], b[0], b[1]}), (std::vector<float>{l.x1, l.y1, l.x2, l.y2}));
    EXPECT_EQ(rep->GetGraphicAttributeSet().GetThickness(), l.thickness);
  }
  struct Triangle {
    int index;
    std::vector<float> points;
    int thickness;
  };
  for (const Triangle& t : std::vector<Triangle>{{5, {0, 160, 5, 165, 5, 155}, 2},
                                                 {6, {80, 160, 75, 165, 75, 155}, 2},
                                                 {8, {20, 60, 23, 63, 23, 57}, 1},
                                                 {9, {80, 60, 77, 63, 77, 57}, 1},
                                                 {11, {100, 160, 97, 157, 103, 157}, 1},
                                                 {12, {100, 120, 97, 123, 103, 123}, 1}}) {
    SCOPED_TRACE(t.index);
    auto* rep = dynamic_cast<ZYN2DCustomRep*>(sketch->GetChild(t.index));
    ASSERT_TRUE(rep && rep->GetGPCount() == 1);
    auto* polygon = dynamic_cast<const ZYN2DPolygonGP*>(rep->GetGP(0));
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->GetPoints(), t.points);
    EXPECT_EQ(polygon->GetMode(), 1);
    EXPECT_EQ(rep->GetGraphicAttributeSet().GetThickness(), t.thickness);
  }
  auto* arc = dynamic_cast<ZYN2DArcCircleRep*>(sketch->GetChild(14));
  ASSERT_TRUE(arc);
  EXPECT_EQ((std::vector<float>{arc->GetCentreX(), arc->GetCentreY(), arc->GetRadius(), arc->GetStartAngle(),
                                arc->GetEndAngle()}),
            (std::vector<float>{20, 80, 50, 0, 0.6f}));
  struct Text {
    int index;
    float x, y;
    int h, v;
  };
  for (const Text& t : std::vector<Text>{{15, 50, 50, 1, 0}, {16, 110, 140, 0, 2}, {17, 70, 100, 0, 2}}) {
    SCOPED_TRACE(t.index);
    auto* rep = dynamic_cast<ZYN2DCustomRep*>(sketch->GetChild(t.index));
    ASSERT_TRUE(rep);
    auto* text = dynamic_cast<const ZYN2DTextGP*>(rep->GetGP(0));
    ASSERT_TRUE(text);
    EXPECT_EQ((std::vector<float>{text->GetX(), text->GetY(), text->GetHeight()}), (std::vector<float>{t.x, t.y, 10}));
    EXPECT_EQ(text->GetHorizontalLayout(), t.h);
    EXPECT_EQ(text->GetVerticalLayout(), t.v);
  }
  // The box of text 17 spans 0 to 180 and 15 to 175, far beyond its anchor at (70, 100), while
  // that of text 16 shrinks to its anchor (110, 140).
  EXPECT_EQ(sketch->GetChild(17)->GetBoundingBox(), ZYN2DBoundingBox(0, 180, 15, 175));
  EXPECT_EQ(sketch->GetChild(16)->GetBoundingBox(), ZYN2DBoundingBox(110, 110, 140, 140));
}

// A sketch element that cannot be made is reported; the edits still count.
TEST_F(DimFrameFunnelTest, AFailedPreviewElementIsReportedAndTheReactionsStillRegistered) {
  // Must come before Make, since Build creates the sketch. Custom reps are the kind used for the
  // arrowheads and texts.
  sim::visu::FailRepCreation(sim::visu::RepKind::Custom, 2);
  Make(1);
  ASSERT_FALSE(sim::ErrorLines().empty());
  EXPECT_NE(sim::ErrorLines().back().find("ON POINTER"), std::string::npos);
  // The viewer receives no partial sketch: after a failed element it shows nothing at all.
  EXPECT_TRUE(Probe::Viewer(*frame)->GetReps().empty());
  Ref<Object> d = Dim({});
  Initialize({d});
  ASSERT_TRUE(sim::dialog::SpinTo(Spinner("SpinnerHeight"), Mm(12)));
  EXPECT_EQ(Probe::Modified(*frame), 1);
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d.get())), 1);
  EXPECT_DOUBLE_EQ(FunnelOf(*d).height, 12);
}

TEST_F(DimFrameFunnelTest, InitializeKeepsOnlyDimensionsWithLinearLinesAndShowsWhatTheyShare) {
  Make(1);
  Ref<Object> plain = Object::Make("DrwText");
  Ref<Object> notLinear = sim::dims::NewDimension("Arc", 0, nullptr, {});
  // Width, angle and mode agree between the two dimensions and should be shown; height (7 and 8)
  // and side (0 and 1) differ and should turn mixed.
  Ref<Object> a = Dim({.height = 7, .width = 3, .angle = 30, .mode = 1, .side = 0});
  Ref<Object> b = Dim({.height = 8, .width = 3, .angle = 30, .mode = 1, .side = 1});
  Initialize({plain, a, notLinear, b});
  ASSERT_EQ(list.Size(), 2);
  // The list counts from 1, so this is the first object kept; the text before it was removed and
  // the order preserved.
  EXPECT_EQ(list[1].get(), static_cast<ZYNBaseUnknown*>(a.get()));
  EXPECT_EQ(Check()->GetState(), ZYNDlgCheck);
  EXPECT_EQ(Spinner("SpinnerHeight")->GetSensitivity(), ZYNDlgMixed);
  EXPECT_NEAR(Spinner("SpinnerWidth")->GetValue(), Mm(3), 1e-12);
  EXPECT_NEAR(Spinner("SpinnerAngle")->GetValue(), Deg(30), 1e-12);
  EXPECT_EQ(Combo("ComboFunnelMode")->GetSelect(), 1);
  EXPECT_EQ(Combo("ComboFunnelSide")->GetSensitivity(), ZYNDlgMixed);
  EXPECT_EQ(sim::Journal::Count("visu.viewer2D.draw"), 1);
  EXPECT_EQ(sim::Journal::Count("visu.viewer2D.reframe"), 1);
}

TEST_F(DimFrameFunnelTest, AnEmptySelectionOrMixedSwitchesDisableWhatTheyMust) {
  Make(1);
  Ref<Object> plain = Object::Make("DrwText");
  Initialize({plain});
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(Check()->GetState(), ZYNDlgUncheck);
  for (const char* name : {"CheckButtonFunnel", "SpinnerHeight", "SpinnerWidth", "SpinnerAngle", "ComboFunnelMode",
                           "ComboFunnelSide", "LabelAngle", "LabelFunnelSide"})
    EXPECT_EQ(Control(name)->GetSensitivity(), ZYNDlgDisable) << name;

  page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
  Make(1);
  list = ZYNListValZYNBaseUnknown_var();
  Ref<Object> on = Dim({});
  Ref<Object> off = Dim({.on = false});
  Initialize({on, off});
  EXPECT_EQ(Check()->GetSensitivity(), ZYNDlgMixed);
  // A mixed switch leaves the values editable.
  EXPECT_EQ(Spinner("SpinnerHeight")->GetSensitivity(), ZYNDlgEnable);
  // ... and Apply leaves each funnel as it was.
  ASSERT_TRUE(sim::dialog::SpinTo(Spinner("SpinnerHeight"), Mm(20)));
  // The answer is 1 because the height was written. It reaches the switched-off funnel as well,
  // whose switch must still stay off.
  for (Object* d : {on.get(), off.get()}) EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d)), 1);
  EXPECT_TRUE(LineOf(*on).funnelOn);
  EXPECT_FALSE(LineOf(*off).funnelOn);
  EXPECT_DOUBLE_EQ(FunnelOf(*off).height, 20);
}

// Three dimensions of which the second differs: the mixed spinner keeps its
// value until the user sets one, which then goes to all three.
TEST_F(DimFrameFunnelTest, ADisagreeingValueIsWrittenToAllOnceTheUserSetsIt) {
  Make(0);
  // The third height equals the first again, so a disagreement once found must survive a later
  // match.
  Ref<Object> dims[] = {Dim({.height = 4}), Dim({.height = 6}), Dim({.height = 4})};
  const double before = Spinner("SpinnerHeight")->GetValue();
  Initialize({dims[0], dims[1], dims[2]});
  EXPECT_EQ(Spinner("SpinnerHeight")->GetSensitivity(), ZYNDlgMixed);
  // The spinner shows none of the three heights while mixed; it keeps the value it had before
  // Initialize.
  EXPECT_EQ(Spinner("SpinnerHeight")->GetValue(), before);
  ASSERT_TRUE(sim::dialog::SpinTo(Spinner("SpinnerHeight"), Mm(9)));
  EXPECT_EQ(Spinner("SpinnerHeight")->GetSensitivity(), ZYNDlgEnable);
  for (auto& d : dims) EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d.get())), 1);
  for (auto& d : dims) {
    EXPECT_DOUBLE_EQ(FunnelOf(*d).height, 9);
    // The untouched values went through a unit round trip: not rewritten.
    EXPECT_EQ(FunnelOf(*d).writes, 1);
  }
  EXPECT_EQ(frame->ThereWasSomeChange(), 1);
}

// What an untouched reduced frame does, and the forbidden funnel.
TEST_F(DimFrameFunnelTest, AnUntouchedReducedFrameSwitchesAllowedFunnelsOn) {
  struct Row {
    const char* name;
    bool on, forbidden;
    // What Apply returns is not the same as the switch being on: the forbidden funnel answers 1
    // and yet stays off.
    int answer;
    bool onAfter;
  } rows[] = {
      {"off is switched on", false, false, 1, true},
      {"on is left alone", true, false, 0, true},
      {"a forbidden funnel stays off", false, true, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
    list = ZYNListValZYNBaseUnknown_var();
    Make(0);
    // The angle of 30 differs from the spinner's starting 45, so the funnel is not simply at the
    // frame's defaults when zero writes are expected.
    Ref<Object> d = Dim({.on = row.on, .angle = 30});
    LineOf(*d).funnelForbidden = row.forbidden;
    Initialize({d});
    // Clears what building and initializing recorded, so the count below covers Apply alone. The
    // busy cursor is expected even in the row where Apply answers 0.
    sim::Journal::Clear();
    EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d.get())), row.answer);
    EXPECT_EQ(LineOf(*d).funnelOn, row.onAfter);
    EXPECT_EQ(FunnelOf(*d).writes, 0);
    EXPECT_EQ(sim::Journal::Count("frame.busyCursor"), 1);
  }
}

TEST_F(DimFrameFunnelTest, TheFullFrameWritesTheSwitchAndTheSideAsTheRulesSay) {
  Make(1);
  Ref<Object> plain = Dim({.side = 0});
  Ref<Object> half = Dim({.side = 0});
  half->Get<sim::dims::DimensionFacet>()->halfDimMode = 1;
  Ref<Object> forbidden = Dim({.side = 0});
  LineOf(*forbidden).funnelForbidden = true;
  Initialize({plain, half, forbidden});
  // Untouched: nothing.
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(plain.get())), 0);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboFunnelSide"), 1));
  for (Object* d : {plain.get(), half.get(), forbidden.get()}) EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d)), 1);
  EXPECT_EQ(FunnelOf(*plain).side, 1);
  EXPECT_EQ(FunnelOf(*half).side, 2);
  EXPECT_TRUE(LineOf(*plain).funnelOn);
  EXPECT_FALSE(LineOf(*forbidden).funnelOn);
  // Unchecking disables the values and switches every funnel off.
  ASSERT_TRUE(sim::dialog::Click(Check()));
  EXPECT_EQ(Spinner("SpinnerAngle")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(plain.get())), 1);
  EXPECT_FALSE(LineOf(*plain).funnelOn);
  // Switching the funnel off keeps its stored side.
  EXPECT_EQ(FunnelOf(*plain).side, 1);
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(Object::Make("DrwText").get())), 0);
}

TEST_F(DimFrameFunnelTest, AForcedSideKeepsTheSideComboDisabledAndEverySideUnchanged) {
  Make(1);
  Ref<Object> a = Dim({.on = false, .side = 0});
  Ref<Object> b = Dim({.on = false, .side = 1});
  Initialize({a, b}, 1);
  // With side 1 forced, the combo selects no line, and the funnels keep their own sides 0 and 1
  // instead of taking the forced one.
  EXPECT_EQ(Combo("ComboFunnelSide")->GetSelect(), -1);
  EXPECT_EQ(Combo("ComboFunnelSide")->GetSensitivity(), ZYNDlgDisable);
  // Both funnels start off, so this click checks the box. That enables the mode combo but must not
  // enable the side combo.
  ASSERT_TRUE(sim::dialog::Click(Check()));
  EXPECT_EQ(Combo("ComboFunnelSide")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(Combo("ComboFunnelMode")->GetSensitivity(), ZYNDlgEnable);
  for (Object* d : {a.get(), b.get()}) EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d)), 1);
  EXPECT_EQ(FunnelOf(*a).side, 0);
  EXPECT_EQ(FunnelOf(*b).side, 1);
  EXPECT_TRUE(LineOf(*a).funnelOn && LineOf(*b).funnelOn);
}

// Stored values the controls cannot show, and funnels that cannot be read.
TEST_F(DimFrameFunnelTest, UnshowableOrUnreadableValuesAreNeitherShownNorWrittenBack) {
  Make(0);
  // NaN is no height a spinner can show, and mode 5 lies outside the combo's two lines. Both
  // appear as mixed, and editing only the width must leave them stored as they are.
  Ref<Object> d = Dim({.height = std::nan(""), .mode = 5});
  Ref<Object> noFunnel = Dim({});
  noFunnel->Get<sim::dims::DimensionFacet>()->extensionLine->Get<sim::dims::ExtensionLineLinearFacet>()->funnel =
      nullptr;
  Initialize({d});
  EXPECT_EQ(Combo("ComboFunnelMode")->GetSensitivity(), ZYNDlgMixed);
  EXPECT_EQ(Spinner("SpinnerHeight")->GetSensitivity(), ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SpinTo(Spinner("SpinnerWidth"), Mm(2)));
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(d.get())), 1);
  EXPECT_EQ(FunnelOf(*d).mode, 5);
  EXPECT_TRUE(std::isnan(FunnelOf(*d).height));
  EXPECT_DOUBLE_EQ(FunnelOf(*d).width, 2);
  // Without a funnel object the switch is all there is to write.
  LineOf(*noFunnel).funnelOn = false;
  // This dimension was never passed to Initialize; Apply works on whichever one it is given.
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(noFunnel.get())), 1);
  EXPECT_TRUE(LineOf(*noFunnel).funnelOn);
  // A refused write is not a change.
  page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "DimensionPage", 0x80000));
  list = ZYNListValZYNBaseUnknown_var();
  Make(1);
  Ref<Object> refusing = Dim({});
  FunnelOf(*refusing).setAnswer = E_FAIL;
  Initialize({refusing});
  ASSERT_TRUE(sim::dialog::SpinTo(Spinner("SpinnerWidth"), Mm(2)));
  // Apply still answers 1 when the funnel refuses the write; only ThereWasSomeChange tells that
  // nothing was changed.
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(refusing.get())), 1);
  EXPECT_EQ(frame->ThereWasSomeChange(), 0);
}

// Copies share the sketch: it goes once, with the last of them, out of the
// viewer first.
TEST_F(DimFrameFunnelTest, CopiesShareTheSketchWhichIsDestroyedOnce) {
  // Taken before anything is built, so that returning to this count at the end proves the whole
  // sketch was destroyed.
  const long reps = sim::visu::LiveReps();
  Make(1);
  ZYN2DViewer* viewer = Probe::Viewer(*frame);
  auto copy = sim::Ref<ZYNDrwDimFrameFunnel>::Adopt(new ZYNDrwDimFrameFunnel(*frame));
  EXPECT_EQ(Probe::Sketch(*copy), Probe::Sketch(*frame));
  {
    // The assigned frame shares the sketch only until the end of this block. Its destruction must
    // not take the sketch out of the viewer, as other holders remain.
    auto assigned = sim::Ref<ZYNDrwDimFrameFunnel>::Adopt(new ZYNDrwDimFrameFunnel(nullptr, "Other", 0));
    *assigned = *copy;
  }
  EXPECT_EQ(viewer->GetReps().size(), 1u);
  // The viewer goes with the page, so `viewer` may not be used from here on. The copy is not on
  // the page and alone keeps the sketch alive.
  page = nullptr;  // the original and its controls go
  EXPECT_GT(sim::visu::LiveReps(), reps);
  copy = nullptr;
  EXPECT_EQ(sim::visu::LiveReps(), reps);
}

}  // namespace
