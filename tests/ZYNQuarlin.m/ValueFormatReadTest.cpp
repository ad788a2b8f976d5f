// The value-format panel filled from a selection: each group shows the
// first dimension's value when the others agree, else the mixed or disabled
// state, with a table of selections per group.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDimensionPanels.h"
#include "SimJournal.h"
#include "SimTolerances.h"
#include "ValueFormatFixture.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIQrlExtendedDimProperties.h"
#include "ZYNQrlFirstVersusRest.h"

namespace {
using namespace valfmt;
using sim::Object;
using sim::Ref;
using sim::dims::Panel;

// Short names for the three sensitivity states, so that the case tables stay narrow. They are
// compared with what GetSensitivity returns.
constexpr int E = ZYNDlgEnable, D = ZYNDlgDisable, M = ZYNDlgMixed;
// The top bit is clear, so SUCCEEDED accepts this code although it differs from S_OK. Cases below
// use it for values that can be read but must not be edited.
constexpr HRESULT kNotModifiable = 0x00040201;
constexpr int kLength = ZYNDrwDimDistance, kAngle = ZYNDrwDimAngle, kChamfer = 14;

// Titles and combo lines are compared with the message keys themselves, so an expected text is the
// prefix plus the short key, such as ZYNDrwDimFrameValueFormat.ONE_TRUE_DIM.
std::string Key(const char* key) { return std::string("ZYNDrwDimFrameValueFormat.") + key; }
// Spinners hold base units while the case tables are written in millimetres and degrees. An offset
// of 4 is therefore expected as 0.004 metres.
double Mm(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, v); }
double Deg(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, v); }

// The linear value's properties that another library offers on a dimension.
class ExtendedFacet : public ZYNIQrlExtendedDimProperties {
 public:
  // The index argument is ignored in all three getters, so one facet answers the same for
  // whichever value is asked.
  HRESULT GetLinearDescriptionName(ZYNUnicodeString& out, int) override { return Give(ZYNUnicodeString(name), out); }
  HRESULT SetLinearDescriptionName(const ZYNUnicodeString&, int) override { return S_OK; }
  HRESULT GetLinearDisplayFactor(int& out, int) override { return Give(factor, out); }
  HRESULT SetLinearDisplayFactor(const int&, int) override { return S_OK; }
  HRESULT GetLinearPrecision(int& out, int) override { return Give(precision, out); }
  HRESULT SetLinearPrecision(int, int) override { return S_OK; }
  std::string name;
  int factor = 1;
  int precision = 0;
  // Shared by the three getters. A failing code makes description, factor and precision unreadable
  // together.
  HRESULT answer = S_OK;

 private:
  // The output is written only on a success code, so after a failure the caller keeps what it had.
  // This lets the tests tell a failed read from a read that gave a default.
  template <class T>
  HRESULT Give(const T& value, T& out) const {
    if (SUCCEEDED(answer)) out = value;
    return answer;
  }
};

// Tests add dimensions with Dim, adjust the returned panel, then call Read, which builds the frame
// and fills it. The state, selection and line helpers look at the controls afterwards, so values
// must be stored before Read.
class ValueFormatRead : public ValueFormatFixture {
 protected:
  ValueFormatRead() {
    // The arguments are name, kind and factors. In the expected lists, kinds 1 and 2 appear for
    // lengths and kind 4 for angles. The number of factors matters as well: FTIN has two, which
    // gives its unit order combo two lines.
    AddNumericalDisplay("MM", 1, {1.0});
    AddNumericalDisplay("FTIN", 2, {1.0, 12.0});
    AddNumericalDisplay("DMS", 4, {1.0, 60.0, 60.0});
    AddNumericalDisplay("DEG", 4, {1.0});
  }
  // A dimension with every object the panel reads, following "MM" (or
  // "DEG" for an angle).
  Panel& Dim(int type = kLength, const char* name = "D") {
    // Ownership stays in held; the panel made next is the handle through which a test changes the
    // objects of that same dimension.
    held.push_back(sim::dims::NewPanelDimension(name, type, type == kAngle ? "DEG" : "MM"));
    panels.push_back(sim::dims::MakePanel(*held.back()));
    return panels.back();
  }
  // The index counts from 0 in the order of the Dim calls, so the dimension must exist first. The
  // description name stays empty until the test sets it.
  ExtendedFacet& Extend(std::size_t i) { return *held[i]->Add<ExtendedFacet>(); }
  // Builds the panel (the reduced page for a non-zero option) and fills it
  // from the dimensions made so far.
  void Read(int option = 0) {
    Make(option);
    // A test may read several times, and the list is a member, so entries from the previous
    // reading would otherwise stay in the selection.
    list.RemoveAll();
    // The order of held is the order of the selection. It decides which dimension is the first and
    // so which value a group shows.
    for (const auto& d : held) list.Append(ZYNBaseUnknown_var(d.get()));
    frame->Initialize(list);
  }
  // Control returns null for a control the page lacks, as the reduced page test checks. These
  // helpers dereference the result, so ask only for controls on the page just built.
  int State(const char* name) const { return Control(name)->GetSensitivity(); }
  int Visibility(const char* name) const { return Control(name)->GetVisibility(); }
  int Selected(const char* name) const { return Combo(name)->GetSelect(); }
  unsigned long Checked(const char* name) const { return Control<ZYNDlgCheckButton>(name)->GetState(); }
  double Spin(const char* name) const { return Control<ZYNDlgSpinner>(name)->GetValue(); }
  Strings ComboLines(const char* name) const { return Lines(Combo(name)); }

  std::vector<Ref<Object>> held;
  // A deque keeps references to its elements valid when more are pushed at the end. Dim hands out
  // such references, which a vector could invalidate on growth.
  std::deque<Panel> panels;
  ZYNListValZYNBaseUnknown_var list;
};

// The routine every group's reading shares.
TEST(FirstVersusRest, TheFirstGivesTheValueAndTheFirstDifferenceEndsTheReading) {
  struct Case {
    const char* name;
    std::vector<int> values;  // -1: the object lacks what is read
    ZYNQrlMissingRead missing;
    bool agree;
    // The position in differingAt counts from 1, and 0 means that no object differed. The field
    // reads is the expected number of calls to the reader.
    int first, differingAt, reads;
  } cases[] = {
      {"all equal", {3, 3, 3}, ZYNQrlMissingRead::Skip, true, 3, 0, 3},
      {"the last differs", {3, 3, 4}, ZYNQrlMissingRead::Skip, false, 3, 3, 3},
      {"the second differs and ends it", {3, 4, 3, 3}, ZYNQrlMissingRead::Skip, false, 3, 2, 2},
      {"a missing one is left out", {3, -1, 3}, ZYNQrlMissingRead::Skip, true, 3, 0, 3},
      {"a missing first counts the start", {-1, 0, 0}, ZYNQrlMissingRead::Skip, true, 0, 0, 3},
      {"a missing second repeats the start", {3, -1, 3}, ZYNQrlMissingRead::Repeat, false, 3, 2, 2},
      {"a missing later one repeats the one before", {3, 3, -1}, ZYNQrlMissingRead::Repeat, true, 3, 0, 3},
      {"start and missing second agree with a missing first", {-1, -1, 0}, ZYNQrlMissingRead::Repeat, true, 0, 0, 3},
      {"one object", {7}, ZYNQrlMissingRead::Repeat, true, 7, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int reads = 0;
    const auto r =
        ZYNQrlReadFirstVersusRest<int>(static_cast<int>(c.values.size()), 0, c.missing, [&](int position, int& out) {
          ++reads;
          // The routine passes positions from 1, whereas the vector counts from 0.
          const int v = c.values[static_cast<std::size_t>(position - 1)];
          // Returning false leaves the output unwritten, so any value used for this object comes
          // from the routine's own rule for missing ones.
          if (v < 0) return false;
          out = v;
          return true;
        });
    EXPECT_EQ(r.agree, c.agree);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.differingAt, c.differingAt);
    // Counting the calls proves the early end: {3, 4, 3, 3} must stop after 2 reads, which the
    // returned values alone would not show.
    EXPECT_EQ(reads, c.reads);
  }
}

TEST_F(ValueFormatRead, NonDimensionsLeaveTheListAndASelectionWithoutDimensionsTouchesNothing) {
  Ref<Object> text = Object::Make("DrwText");
  Dim().value->reference = 1;
  Make();
  list.RemoveAll();
  list.Append(ZYNBaseUnknown_var(text.get()));
  list.Append(ZYNBaseUnknown_var(held[0].get()));
  // An empty handle is dropped in the same way as the text object, so one entry out of three is
  // left.
  list.Append(ZYNBaseUnknown_var());
  frame->Initialize(list);
  // The next check indexes the list, so the test stops here if the size is wrong. List positions
  // start at 1.
  ASSERT_EQ(list.Size(), 1);
  EXPECT_EQ(list[1].get(), ZYNBaseUnknown_var(held[0].get()).get());
  EXPECT_EQ(Selected("ComboReference"), 1);
  EXPECT_EQ(Key("ONE_TRUE_DIM"), Control("_labelDimType")->GetTitle().ToUTF8());

  // A new frame starts with unfilled controls, so the empty combo and label below cannot be
  // confused with results of the first half.
  Make();
  list.RemoveAll();
  list.Append(ZYNBaseUnknown_var(text.get()));
  frame->Initialize(list);
  EXPECT_EQ(list.Size(), 0);
  // Without a dimension even the fixed lines of the combo are not inserted; the reading ends
  // before any group is filled.
  EXPECT_EQ(Combo("ComboReference")->GetLineCount(), 0);
  EXPECT_EQ(Control("_labelDimType")->GetTitle().ToUTF8(), "");
}

TEST_F(ValueFormatRead, ReferencesCumulationAndOrientationsChooseTheLayoutLines) {
  // Two sets of orientation texts exist. The second set is expected in the case whose plain
  // references differ and in the one whose references are all 0; the cumulated cases use the first
  // set even when their references differ.
  const Strings plain = {Key("ComboOrientationLine0"), Key("ComboOrientationLine1"), Key("ComboOrientationLine2")};
  const Strings other = {Key("ComboOrientationLine00"), Key("ComboOrientationLine01"), Key("ComboOrientationLine02")};
  struct Dimension {
    int reference, orientation;
    int cumulated;  // 1 cumulated, 0 not, -1 no cumulate interface
  };
  struct Case {
    const char* name;
    std::vector<Dimension> dims;
    int cumulLine;  // the standard's cumulated reference line (-1: none)
    Strings referenceLines;
    int referenceSelected, referenceState;
    const Strings* orientationLines;
    // The angle is editable when the orientations agree on 2 and also when they differ, as in 0,
    // 2, 0. Agreement on 0 or 1 disables it.
    int orientationSelected, orientationState, angleState;
  };
  const Strings three = {Key("ComboReferenceLine0"), Key("ComboReferenceLine1"), Key("ComboReferenceLine2")};
  const std::vector<Case> cases = {
      {"references differ", {{1, 0, 0}, {2, 0, 0}}, -1, three, -1, M, &other, -1, D, D},
      {"reference 2 agreed", {{2, 1, 0}, {2, 1, 0}}, -1, three, 2, E, &plain, 1, E, D},
      {"orientations 0, 2, 0", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}, -1, three, 0, E, &other, -1, M, E},
      {"cumulated, references differ", {{1, 0, 1}, {2, 0, 1}}, -1, {Key("ComboReferenceLine2")}, 0, E, &plain, 0, E, D},
      {"cumulated, the standard's line 2",
       {{1, 0, 1}, {2, 0, 1}},
       2,
       {Key("ComboReferenceLine3")},
       0,
       E,
       &plain,
       0,
       E,
       D},
      {"cumulated and plain", {{1, 0, 1}, {1, 0, 0}}, -1, {Key("ComboReferenceLine2")}, 0, D, &plain, -1, D, D},
      {"a silent one is as the one before",
       {{1, 0, 1}, {2, 0, -1}},
       -1,
       {Key("ComboReferenceLine2")},
       0,
       E,
       &plain,
       0,
       E,
       D},
      {"angled", {{2, 2, 0}}, -1, three, 2, E, &plain, 2, E, E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both containers are emptied together because Dim fills them in pairs and Read selects
    // everything in held. A dimension left behind would join the next case's selection.
    held.clear();
    panels.clear();
    auto& integers = sim::standard::StandardOf(*standard).integers;
    // The standard outlives the loop pass, so a line set by an earlier case has to be erased
    // before a case that expects none.
    integers.erase("Dimension.CUMLTxtReference");
    if (c.cumulLine >= 0) integers["Dimension.CUMLTxtReference"] = c.cumulLine;
    for (const Dimension& d : c.dims) {
      Panel& p = Dim();
      p.value->reference = d.reference;
      p.value->orientation = d.orientation;
      // Removing the interface differs from mode 1: the dimension gives no answer at all, and the
      // expected result treats it like the one before it, here as cumulated.
      if (d.cumulated < 0)
        held.back()->Remove(IID_ZYNIDftDimCumulate);
      else
        p.cumulate->mode = d.cumulated ? 0 : 1;
    }
    Read();
    Strings expectedReference = c.referenceLines;
    // ComboLines marks the selected line with a leading star, so one comparison checks both texts
    // and selection. With -1 no line gets a star.
    if (c.referenceSelected >= 0) expectedReference[static_cast<std::size_t>(c.referenceSelected)].insert(0, "*");
    EXPECT_EQ(ComboLines("ComboReference"), expectedReference);
    EXPECT_EQ(State("ComboReference"), c.referenceState);
    Strings expectedOrientation = *c.orientationLines;
    if (c.orientationSelected >= 0) expectedOrientation[static_cast<std::size_t>(c.orientationSelected)].insert(0, "*");
    EXPECT_EQ(ComboLines("ComboOrientation"), expectedOrientation);
    EXPECT_EQ(State("ComboOrientation"), c.orientationState);
    EXPECT_EQ(State("SpinnerAngle"), c.angleState);
    EXPECT_EQ(State("LabelAngle"), c.angleState == M ? E : c.angleState);
  }
}

TEST_F(ValueFormatRead, AnglesAndOffsetsShowTheCommonValueInBaseUnits) {
  struct Case {
    const char* name;
    // Both vectors need the same length, since the loop over the angles also indexes the offsets.
    std::vector<double> angles, offsets;
    HRESULT firstOffsetAnswer;
    int angleState;
    // In the mixed case the expected 45 is none of the stored angles 30, 30 and 31: a mixed
    // spinner does not take the first value. A stored NaN gives 0 and leaves the spinner enabled.
    double angle;  // degrees, when shown
    int offsetState;
    double offset;  // millimetres, when shown
  } cases[] = {
      {"agreeing", {30, 30}, {4, 4}, S_OK, E, 30, E, 4},
      {"differing at the last", {30, 30, 31}, {4, 4, 5}, S_OK, M, 45, M, 0},
      {"a first offset not modifiable", {30}, {4}, kNotModifiable, E, 30, D, 0},
      {"a failing first offset read", {30}, {4}, E_FAIL, E, 30, D, 0},
      {"a number that is no number", {std::nan("")}, {4}, S_OK, E, 0, E, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (std::size_t i = 0; i < c.angles.size(); ++i) {
      Panel& p = Dim();
      p.value->orientation = 2;  // angled: the angle stays enabled
      p.value->angle = c.angles[i];
      // A different number in the other offset component makes the test fail if the panel reads
      // the wrong one.
      p.value->along = 9;
      p.value->across = c.offsets[i];
    }
    // Only the first dimension's answer varies. Even the success code for not modifiable disables
    // the offset, and the spinner then shows 0 instead of the stored 4.
    panels.front().value->offsetAnswer = c.firstOffsetAnswer;
    Read();
    EXPECT_EQ(State("SpinnerAngle"), c.angleState);
    EXPECT_NEAR(Spin("SpinnerAngle"), Deg(c.angle), 1e-12);
    EXPECT_EQ(State("SpinnerOffset"), c.offsetState);
    EXPECT_NEAR(Spin("SpinnerOffset"), Mm(c.offset), 1e-12);
  }
}

// The result is 0 for automatic, 1 for inside, 2 for outside and -1 for unknown. State 2 counts as
// automatic only where automatic placement is available; otherwise the inside or outside position
// is used, if offered. A failed state read gives -1 even when a position is offered.
TEST_F(ValueFormatRead, ThePlacementModeOfADimension) {
  struct Case {
    const char* name;
    unsigned char automatic;
    int state;
    HRESULT stateAnswer;
    unsigned char inOut;
    int position;
    int expected;
  } cases[] = {
      {"automatic", 1, 2, S_OK, 1, 2, 0},
      {"explicit, outside", 1, 1, S_OK, 1, 2, 2},
      {"no automatic placement, inside", 0, 2, S_OK, 1, 1, 1},
      {"explicit without inside or outside", 1, 1, S_OK, 0, 1, -1},
      {"nothing offered", 0, 1, S_OK, 0, 1, -1},
      {"a state that cannot be read", 1, 2, E_FAIL, 1, 1, -1},
      {"a state not modifiable is still read", 1, 2, kNotModifiable, 1, 1, 0},
  };
  // One frame serves all the cases because the mode is asked of each dimension directly, without
  // filling the panel. Dimensions left in held therefore do no harm here.
  Make();
  for (const Case& c : cases) {
    Panel& p = Dim();
    p.dimension->automaticAvailable = c.automatic;
    p.dimension->positionState = c.state;
    p.dimension->positionStateAnswer = c.stateAnswer;
    p.dimension->inOutAvailable = c.inOut;
    p.dimension->inOutPosition = c.position;
    EXPECT_EQ(Probe::InOutMode(*frame, p.dimension), c.expected) << c.name;
  }
  // A missing dimension object counts as an unknown placement.
  EXPECT_EQ(Probe::InOutMode(*frame, nullptr), -1);
}

// Unknown placements are passed over in the comparison, so -1, 1, -1 still shows inside. The combo
// is disabled only when no dimension gives a known mode.
TEST_F(ValueFormatRead, AnUnknownPlacementNeverMakesTheInOutComboMixed) {
  struct Case {
    const char* name;
    std::vector<int> modes;  // -1 unknown, 0 automatic, 1 inside, 2 outside
    int state, selected;
  } cases[] = {
      {"unknown, inside, unknown", {-1, 1, -1}, E, 1},
      {"all unknown", {-1, -1}, D, -1},
      {"inside, outside", {1, 2}, M, -1},
      {"automatic twice", {0, 0}, E, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (int mode : c.modes) {
      Panel& p = Dim();
      // Turns the wanted mode into the fields read from a dimension. Mode 0 offers automatic
      // placement with state 2; modes 1 and 2 use the explicit state with that position; -1 offers
      // neither, so the position stored for it is not used.
      p.dimension->automaticAvailable = mode == 0;
      p.dimension->positionState = mode == 0 ? 2 : 1;
      p.dimension->inOutAvailable = mode > 0;
      p.dimension->inOutPosition = mode;
    }
    Read();
    EXPECT_EQ(State("ComboInOutValue"), c.state);
    EXPECT_EQ(Selected("ComboInOutValue"), c.selected);
  }
}

// Kind 5 counts as true, 3 and 7 as projected. The order matters when a projection is missing: {0,
// 5} gives the label for several projected dimensions, {5, 0} the undefined one.
TEST_F(ValueFormatRead, TheKindLabelFollowsTheProjections) {
  struct Case {
    const char* name;
    std::vector<int> kinds;  // 0: no projection object
    const char* key;
  } cases[] = {
      {"one true", {5}, "ONE_TRUE_DIM"},
      {"two true", {5, 5}, "SEV_TRUE_DIM"},
      {"true and projected", {5, 3}, "UNDEFINED"},
      {"one projected", {7}, "ONE_PROJECTED_DIM"},
      {"no projection first", {0, 5}, "SEV_PROJECTED_DIM"},
      {"a later one without projection counts 0", {5, 0}, "UNDEFINED"},
      {"an unknown kind", {9}, "UNDEFINED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (int kind : c.kinds) {
      Panel& p = Dim();
      p.projection->kind = kind;
      // The pointer is cut on the dimension itself, so the kind stored just above can no longer be
      // reached from it.
      if (kind == 0) p.dimension->projection = nullptr;
    }
    Read();
    EXPECT_EQ(Control("_labelDimType")->GetTitle().ToUTF8(), Key(c.key));
  }
}

// Not drivable and without constraint are different things. A first or last dimension that is not
// drivable disables the check and one in the middle is ignored, while a dimension without a
// constraint interface is left out and does not disable it.
TEST_F(ValueFormatRead, DrivingIsComparedAmongDrivableDimensionsAndTheLastDecides) {
  const std::string driving = ZYNCstVal_Mode_Constrained, measured = ZYNCstVal_Mode_Measured;
  struct Dimension {
    bool drivable;
    std::string mode;  // empty: no constraint interface
  };
  struct Case {
    const char* name;
    std::vector<Dimension> dims;
    int state;
    unsigned long checked;
  };
  const std::vector<Case> cases = {
      {"first not drivable", {{false, driving}, {true, driving}}, D, ZYNDlgUncheck},
      {"all driving", {{true, driving}, {true, driving}}, E, ZYNDlgCheck},
      {"all measured", {{true, measured}}, E, ZYNDlgUncheck},
      {"modes differ", {{true, driving}, {true, measured}}, M, ZYNDlgUncheck},
      {"the last not drivable", {{true, driving}, {true, driving}, {false, driving}}, D, ZYNDlgUncheck},
      {"the middle not drivable is ignored", {{true, driving}, {false, measured}, {true, driving}}, E, ZYNDlgCheck},
      {"a first without constraint is left out", {{true, ""}, {true, driving}}, E, ZYNDlgCheck},
      {"a later one without constraint is left out", {{true, measured}, {true, ""}}, E, ZYNDlgUncheck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (const Dimension& d : c.dims) {
      Panel& p = Dim();
      p.driving->canDrive = d.drivable;
      p.cst->mode = d.mode;
      // The empty mode was stored too, but with the interface gone the reading has no mode to ask
      // for.
      if (d.mode.empty()) held.back()->Remove(IID_ZYNICst);
    }
    Read();
    EXPECT_EQ(State("_checkDriving"), c.state);
    EXPECT_EQ(Checked("_checkDriving"), c.checked);
  }
}

// The first dimension sets both value and state. If it is not modifiable, the check is disabled
// yet keeps its value 1, and a differing second one does not turn it mixed. If it has no model,
// the check stays unchecked even though the second has 1.
TEST_F(ValueFormatRead, TheBreakCheckAndItsReports) {
  struct Dimension {
    int taken;
    HRESULT answer;
    bool model;
  };
  struct Case {
    const char* name;
    std::vector<Dimension> dims;
    int state;
    unsigned long checked;
    std::size_t reports;
  } cases[] = {
      {"agreeing on 1", {{1, S_OK, true}, {1, S_OK, true}}, E, ZYNDlgCheck, 0},
      {"differing", {{1, S_OK, true}, {0, S_OK, true}}, M, ZYNDlgUncheck, 0},
      {"a first not modifiable", {{1, kNotModifiable, true}, {0, S_OK, true}}, D, ZYNDlgCheck, 0},
      {"a later failing read is skipped", {{0, S_OK, true}, {1, E_FAIL, true}}, E, ZYNDlgUncheck, 0},
      {"a later one without model", {{1, S_OK, true}, {0, S_OK, false}}, E, ZYNDlgCheck, 1},
      {"a first without model leaves it", {{1, S_OK, false}, {1, S_OK, true}}, E, ZYNDlgUncheck, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (const Dimension& d : c.dims) {
      Panel& p = Dim();
      p.model->breakTaken = d.taken;
      p.model->breakAnswer = d.answer;
      if (!d.model) held.back()->Remove(IID_ZYNIDrwDimDimensionMdl);
    }
    // The error lines pile up over the cases, so only those added after this point belong to the
    // current one.
    const std::size_t before = sim::ErrorLines().size();
    Read();
    EXPECT_EQ(State("_checkTakeBreakIntoAccnt"), c.state);
    EXPECT_EQ(Checked("_checkTakeBreakIntoAccnt"), c.checked);
    const std::vector<std::string> lines = sim::ErrorLines();
    std::size_t reports = 0;
    for (std::size_t i = before; i < lines.size(); ++i)
      if (lines[i].find("NULL handler") != std::string::npos) ++reports;
    // Each dimension without a model must leave exactly one report, while a failing read of an
    // existing model leaves none.
    EXPECT_EQ(reports, c.reports);
  }
}

TEST_F(ValueFormatRead, TheDualModeSetsTheCheckAndTheDualColumn) {
  struct Case {
    const char* name;
    std::vector<int> modes;
    unsigned long checked;
    int checkState, dualSelected, dualState, columnState;
  } cases[] = {
      {"modes 2, 2", {2, 2}, ZYNDlgCheck, E, 1, E, E},
      {"modes 0, 1", {0, 1}, ZYNDlgUncheck, M, 0, E, E},
      {"no dual value", {0, 0}, ZYNDlgUncheck, E, 0, D, D},
      {"a mode past the lines", {4}, ZYNDlgCheck, E, -1, E, E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (int mode : c.modes) {
      Panel& p = Dim();
      p.value->dualMode = mode;
      // Every dimension gets a dual part, even with mode 0, so the disabled columns come from the
      // mode and not from a missing part.
      sim::dims::AddDualPart(*held.back(), "MM");
    }
    Read();
    EXPECT_EQ(Checked("CheckButtonDualValue"), c.checked);
    EXPECT_EQ(State("CheckButtonDualValue"), c.checkState);
    EXPECT_EQ(Selected("ComboDualValue"), c.dualSelected);
    EXPECT_EQ(State("ComboDualValue"), c.dualState);
    for (const char* name :
         {"_comboDescriptionDual", "_comboDualUnitOrder", "ComboDualValueFormat", "ComboDualValuePrecision"})
      EXPECT_EQ(State(name), c.columnState) << name;
  }
}

// In these cases the linear row appears when the selection holds an angle with the extension.
// Extended lengths leave it hidden, and a selection mixing length and angle disables the main
// description and unit order as well as the linear description.
TEST_F(ValueFormatRead, TheKindOfTheSelectionDecidesTheFormatColumnsAndTheLinearRow) {
  const char* const linearRow[] = {"_pPushMoreInfoLinear",        "_pComboDescriptionMainLinear",
                                   "_pComboDisplayFactorLinear",  "_pComboValueFormatLinear",
                                   "_pComboValuePrecisionLinear", "LabelValueLinear"};
  struct Case {
    const char* name;
    std::vector<int> types;
    // Runs parallel to types and tells which dimensions receive the extension.
    std::vector<bool> extended;
    int chamfer;
    int descriptionState;  // _comboDescriptionMain and _comboUnitOrder
    int linearVisibility;
    int linearState;  // of the linear description combo
  } cases[] = {
      {"lengths", {kLength, kLength}, {true, true}, 0, E, ZYNDlgHide, E},
      {"an extended angle", {kAngle}, {true}, 0, E, ZYNDlgShow, E},
      {"an angle without the extension", {kAngle}, {false}, 0, E, ZYNDlgHide, E},
      {"a length then an angle", {kLength, kAngle}, {false, true}, 0, D, ZYNDlgShow, D},
      {"neither extended", {kLength, kAngle}, {false, false}, 0, D, ZYNDlgHide, D},
      {"chamfers", {kChamfer, kChamfer}, {true, true}, 1, D, ZYNDlgHide, E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (std::size_t i = 0; i < c.types.size(); ++i) {
      Dim(c.types[i]);
      if (c.extended[i]) Extend(i).name = "MM";
    }
    Read();
    EXPECT_EQ(Probe::Chamfer(*frame), c.chamfer);
    EXPECT_EQ(State("_comboDescriptionMain"), c.descriptionState);
    EXPECT_EQ(State("_comboUnitOrder"), c.descriptionState);
    for (const char* name : linearRow) EXPECT_EQ(Visibility(name), c.linearVisibility) << name;
    EXPECT_EQ(State("_pComboDescriptionMainLinear"), c.linearState);
    if (c.chamfer) {
      for (const char* name : {"_comboDescriptionMain", "_comboUnitOrder", "ComboValueFormat", "_comboDescriptionDual",
                               "_comboDualUnitOrder", "ComboDualValueFormat"}) {
        // For chamfers each of these combos holds one selected line referring to the chamfer
        // settings, so a stored description must not show through.
        EXPECT_EQ(ComboLines(name), Strings{"*" + Key("SeeChamfer")}) << name;
        EXPECT_EQ(State(name), D) << name;
      }
      // The format and precision steps still run: the disabled format empties
      // the precision list, which the common precision then fills.
      EXPECT_EQ(ComboLines("ComboValuePrecision"), (Strings{"*0.01"}));
    }
  }
}

TEST_F(ValueFormatRead, DescriptionListsFollowTheStandardsKindAndAllowedOrder) {
  // The allowed names are brought to 16 characters, as the standard's are.
  Older().sections.clear();
  Older().descriptions.clear();
  const std::string ftin = "FTIN            ", mm = "MM              ";
  // Added in the reverse of the allowed order, so the expected FTIN before MM can only come from
  // the allowed list.
  AddNumericalDisplay(mm, 1, {1.0});
  AddNumericalDisplay(ftin, 2, {1.0, 12.0});
  // This name is allowed too but has the kind of an angle, so it must be missing from both lists
  // of a length.
  AddNumericalDisplay("DEG             ", 4, {1.0});
  sim::standard::StandardOf(*standard).SetTexts("General.AllowedNumericalFormats", {"FTIN", "MM", "DEG"});
  Dim().mainFormat->name = "ODD";  // not allowed: shown as an extra line
  Dim().mainFormat->name = "ODD";
  sim::dims::AddDualPart(*held[0], "");
  sim::dims::AddDualPart(*held[1], "");
  Read();
  EXPECT_EQ(ComboLines("_comboDescriptionMain"), (Strings{ftin, mm, "*ODD"}));
  EXPECT_EQ(ComboLines("_comboDescriptionDual"), (Strings{ftin, "*" + mm}));  // agreeing on none: line 1
  // The extra line ODD is in the combo but not among the kept names, which hold just the two
  // descriptions taken from the standard.
  ASSERT_EQ(Probe::DescriptionNames(*frame).Size(), 2);
  EXPECT_EQ(Probe::DescriptionNames(*frame)[1].ToUTF8(), ftin);
  // The counts run in step with the names, from position 1: FTIN has 2 factors and MM has 1.
  EXPECT_EQ(Probe::FactorCounts(*frame)[1], 2);
  EXPECT_EQ(Probe::FactorCounts(*frame)[2], 1);
  EXPECT_EQ(Combo("_comboDescriptionMain")->GetVisibleTextHeight(), 3);
}

TEST_F(ValueFormatRead, AnAngleSelectionListsAngleDescriptionsAndTheLinearOnesOfItsExtension) {
  Dim(kAngle);
  ExtendedFacet& extension = Extend(0);
  extension.name = "FTIN";
  // Here factor 2 selects the line for two factors. The main unit order runs the other way, where
  // order 2 selects the line for one factor.
  extension.factor = 2;
  // The precision is used directly as the line index from 0, so 3 selects the fourth line.
  extension.precision = 3;
  Read();
  EXPECT_EQ(ComboLines("_comboDescriptionMain"), (Strings{"DMS", "*DEG"}));
  EXPECT_EQ(ComboLines("_pComboDescriptionMainLinear"), (Strings{"MM", "*FTIN"}));
  // The second linear description is FTIN, so its two factors stand at position 2.
  EXPECT_EQ(Probe::LinearFactorCounts(*frame)[2], 2);
  EXPECT_EQ(ComboLines("_pComboDisplayFactorLinear"), (Strings{Key("ONE_FACTOR"), "*" + Key("TWO_FACTORS")}));
  EXPECT_EQ(Selected("_pComboValuePrecisionLinear"), 3);
  for (const char* name : {"_pComboDescriptionMainLinear", "_pComboDisplayFactorLinear", "_pComboValuePrecisionLinear"})
    EXPECT_EQ(State(name), E) << name;
}

TEST_F(ValueFormatRead, LinearReadsDisableTheirControlWhenTheLastAnswerFailsAndMixWhenTheyDiffer) {
  struct Case {
    const char* name;
    std::vector<int> precisions;
    // One answer covers every getter of the facet, which is why the last failing case disables the
    // description along with the precision, whereas differing precisions touch only their own
    // combo.
    std::vector<HRESULT> answers;
    int precisionState, descriptionState;
  } cases[] = {
      {"agreeing", {2, 2}, {S_OK, S_OK}, E, E},
      {"differing", {2, 3}, {S_OK, S_OK}, M, E},
      {"the last failing", {2, 2}, {S_OK, E_FAIL}, D, D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (std::size_t i = 0; i < c.precisions.size(); ++i) {
      Dim(kAngle);
      ExtendedFacet& e = Extend(i);
      e.name = "MM";
      e.precision = c.precisions[i];
      e.answer = c.answers[i];
    }
    Read();
    EXPECT_EQ(State("_pComboValuePrecisionLinear"), c.precisionState);
    EXPECT_EQ(State("_pComboDescriptionMainLinear"), c.descriptionState);
  }
}

// The number of factors decides the lines, and the selected index is that number less the order.
// FTIN with order 1 gives 2 - 1 = 1, the second line; order 2 gives 0. If the factor counts differ
// there is no common set of lines, so the combo is emptied and disabled.
TEST_F(ValueFormatRead, UnitOrdersShowTheFactorLineOrTheirDisagreement) {
  struct Dimension {
    const char* description;
    int order;
  };
  struct Case {
    const char* name;
    std::vector<Dimension> dims;
    Strings lines;
    int state;
  };
  const std::string one = Key("ONE_FACTOR"), two = Key("TWO_FACTORS");
  const std::vector<Case> cases = {
      {"two factors, order 1", {{"FTIN", 1}, {"FTIN", 1}}, {one, "*" + two}, E},
      {"two factors, order 2", {{"FTIN", 2}}, {"*" + one, two}, E},
      {"orders differ", {{"FTIN", 1}, {"FTIN", 2}}, {one, two}, M},
      {"factor counts differ", {{"FTIN", 1}, {"MM", 1}}, {}, D},
      {"an unknown description has one factor", {{"ZZ", 1}}, {"*" + one}, E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (const Dimension& d : c.dims) {
      Panel& p = Dim();
      p.mainFormat->name = d.description;
      p.mainFormat->unitOrder = d.order;
    }
    Read();
    EXPECT_EQ(ComboLines("_comboUnitOrder"), c.lines);
    EXPECT_EQ(State("_comboUnitOrder"), c.state);
  }
}

TEST_F(ValueFormatRead, DisplayFormatsAndPrecisionsOfTheMainAndDualParts) {
  struct Dimension {
    int format;
    double precision;
    bool dual;
  };
  struct Case {
    const char* name;
    std::vector<Dimension> dims;
    int formatSelected, formatState;
    Strings precisionLines;
    int precisionState;
    int dualFormatState;
  };
  const std::vector<Case> cases = {
      {"decimal, agreeing", {{1, 0.01, false}, {1, 0.01, false}}, 0, E, {"1", "0.1", "*0.01", "0.001", "0.0001"}, E, D},
      {"fractional", {{2, 10, true}}, 1, E, {"1", "*10", "100", "1000", "10000"}, E, E},
      {"precisions differ", {{1, 0.01, false}, {1, 0.1, false}}, 0, E, {"1", "0.1", "0.01", "0.001", "0.0001"}, M, D},
      // Inserted before the first greater line, which here is the first.
      {"a precision not listed joins the lines",
       {{1, 0.05, false}},
       0,
       E,
       {"*0.05", "1", "0.1", "0.01", "0.001", "0.0001"},
       E,
       D},
      // A mixed format leaves the main precision list empty.
      {"formats differ", {{1, 0.01, false}, {2, 0.01, false}}, -1, M, {"*0.01"}, E, D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    for (const Dimension& d : c.dims) {
      Panel& p = Dim();
      p.mainFormat->displayFormat = d.format;
      p.mainFormat->precision = d.precision;
      if (d.dual) {
        // The dual mode has to be set as well as the part added; mode 0 disables the dual column
        // even where a part exists.
        p.value->dualMode = 1;
        sim::dims::AddDualPart(*held.back(), "MM").displayFormat = 2;
      }
    }
    Read();
    EXPECT_EQ(Selected("ComboValueFormat"), c.formatSelected);
    EXPECT_EQ(State("ComboValueFormat"), c.formatState);
    EXPECT_EQ(ComboLines("ComboValuePrecision"), c.precisionLines);
    EXPECT_EQ(State("ComboValuePrecision"), c.precisionState);
    EXPECT_EQ(State("ComboDualValueFormat"), c.dualFormatState);
  }
}

TEST_F(ValueFormatRead, TheFakeGroupIsReadLastOnTheFullPageOnly) {
  Panel& p = Dim();
  // The mode ticks the fake title check and the main value goes to the numeric editor as
  // millimetres, so 7 is expected as 0.007.
  p.editor->mode = 1;
  p.editor->valueMain = 7;
  sim::drafting::SetTolerance(0, 1e6);
  sim::drafting::SetTolerance(1, 1e-3);
  Read();
  EXPECT_EQ(Checked("CheckButtonFakeTitle"), ZYNDlgCheck);
  EXPECT_NEAR(Spin("EditorFakeNumMain"), Mm(7), 1e-12);

  // The reduced page reads the five layout controls and nothing else: no
  // standard, no fake value.
  p.value->reference = 1;
  // Builds the smaller page anew for the same dimension, so the checks that follow look at other
  // controls than those above.
  Read(1);
  EXPECT_EQ(Selected("ComboReference"), 1);
  EXPECT_EQ(Probe::DescriptionNames(*frame).Size(), 0);
  // The control does not exist on this page, hence the comparison with null instead of a check of
  // its state.
  EXPECT_EQ(Control("CheckButtonFakeTitle"), nullptr);
}

TEST_F(ValueFormatRead, StoredValuesOutsideTheCombosSelectNothingAndOddNumbersAreNotShown) {
  struct Case {
    const char* name;
    // Changes one stored value of an otherwise default dimension. The placement case also sets the
    // explicit state, so that the position 7 is looked at.
    std::function<void(Panel&)> store;
    const char* combo;
  };
  const std::vector<Case> cases = {
      {"reference 5", [](Panel& p) { p.value->reference = 5; }, "ComboReference"},
      {"orientation -3", [](Panel& p) { p.value->orientation = -3; }, "ComboOrientation"},
      {"display format 0", [](Panel& p) { p.mainFormat->displayFormat = 0; }, "ComboValueFormat"},
      {"placement 7", [](Panel& p) { p.dimension->positionState = 1, p.dimension->inOutPosition = 7; },
       "ComboInOutValue"},
      {"unit order 9", [](Panel& p) { p.mainFormat->unitOrder = 9; }, "_comboUnitOrder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    // The change has to come before Read, because the panel takes its values while it is being
    // filled.
    c.store(Dim());
    Read();
    EXPECT_EQ(Selected(c.combo), -1);
  }

  // Numbers that are not finite are not shown: an infinite precision counts
  // as none (0, as for a dimension without a main part), which the list's
  // smallest line matches within the length tolerance.
  held.clear();
  panels.clear();
  Panel& p = Dim();
  p.mainFormat->precision = std::numeric_limits<double>::infinity();
  p.value->across = std::nan("");
  Read();
  EXPECT_EQ(ComboLines("ComboValuePrecision"), (Strings{"1", "0.1", "0.01", "0.001", "*0.0001"}));
  // Unlike a NaN angle, which leaves its spinner enabled at 0, a NaN offset disables the spinner.
  EXPECT_EQ(State("SpinnerOffset"), D);
  EXPECT_TRUE(std::isfinite(Spin("SpinnerOffset")));
}

TEST_F(ValueFormatRead, ClaimedDescriptionCountsAreBounded) {
  struct Case {
    const char* name;
    int claimed;
    int height;
  } cases[] = {
      {"none claimed", 0, 0},
      {"huge", 100000, 4096},
      {"the largest int", 2147483647, 4096},  // read no further than the bound, not looped over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held.clear();
    panels.clear();
    // Replaces the number of descriptions the section reports without adding any, so the claim and
    // the real content disagree.
    Older().sections["NUMERICAL_DISPLAY"].countOverride = c.claimed;
    Dim();
    Read();
    // The height shows how many descriptions were accepted: the claim itself when small, 4096 when
    // it is larger.
    EXPECT_EQ(Combo("_comboDescriptionMain")->GetVisibleTextHeight(), c.height);
    // Descriptions handed out during the reading must all be released again, also when the count
    // was cut off at the bound.
    EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
  }
}

TEST_F(ValueFormatRead, NewerStandardContentGivesTheDescriptions) {
  // With the older interface gone, the names can only come from the content facet added next.
  annotation->Remove(IID_ZYNIAnnotationStandard);
  auto* facet = annotation->Add<sim::standard::StandardContentFacet>();
  ZYNDibStdDescriptionRecord record;
  record.name = ZYNUnicodeString("NEWMM");
  record.kind = 1;
  // The field count serves as the number of factors, so the kept factor count for NEWMM must be 2.
  record.fieldCount = 2;
  facet->AddNumericalDisplay(record);
  // Kind numbers differ between the two sources: here 2 keeps the entry out of the length list,
  // while FTIN with kind 2 is listed for lengths from the older one.
  facet->AddNumericalDisplay("NEWDEG", 2);
  facet->AddNumericalDisplay("", 1, true);
  Dim().mainFormat->name = "NEWMM";
  Read();
  EXPECT_EQ(ComboLines("_comboDescriptionMain"), (Strings{"*NEWMM"}));
  EXPECT_EQ(Probe::FactorCounts(*frame)[1], 2);
  // The height follows the three descriptions of the standard, not the single line that ends up in
  // the combo.
  EXPECT_EQ(Combo("_comboDescriptionMain")->GetVisibleTextHeight(), 3);
}

}  // namespace
