// The value-format panel written into one dimension: each group only when
// the user left it defined and it differs from what the dimension holds,
// then at most one refresh or model update of the dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimDimensionPanels.h"
#include "SimJournal.h"
#include "SimLocale.h"
#include "SimTolerances.h"
#include "ValueFormatFixture.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNIAnnDimensionValueEditor.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIQrlExtendedDimProperties.h"
#include "ZynTest.h"

namespace {
using namespace valfmt;
using sim::Object;
using sim::Ref;

// Sensitivity is how the panel says whether a group is defined: enabled means the user's value
// counts, disabled or mixed means the dimension keeps its own. Some combos are an exception and
// are read even when disabled, as the dual mode combo below, whose check button decides for it.
constexpr int E = ZYNDlgEnable, D = ZYNDlgDisable, M = ZYNDlgMixed;
// The top bit is clear, so as an HRESULT this is a success code that differs from S_OK.
// SUCCEEDED() would accept it, so a group that must stay unwritten on this answer has to compare
// with S_OK.
constexpr HRESULT kNotModifiable = 0x00040201;

// Spinners hold MKS values while the simulated dimension stores millimetres and degrees. Mm(7)
// gives 0.007 and Deg(60) about 1.0472, and Apply has to convert back before it compares or
// writes.
double Mm(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, v); }
double Deg(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, v); }

// The linear value's properties that another library may give a dimension.
class ExtendedFacet : public ZYNIQrlExtendedDimProperties {
 public:
  // Getters log their mode as the setters do, so a test can check the mode of reads and writes
  // alike from one list.
  HRESULT GetLinearDescriptionName(ZYNUnicodeString& out, int mode) override {
    modes.push_back(mode);
    out = ZYNUnicodeString(name.c_str());
    return S_OK;
  }
  HRESULT SetLinearDescriptionName(const ZYNUnicodeString& in, int mode) override {
    modes.push_back(mode);
    name = in.ToUTF8();
    // Counted even when the new name equals the old one, so a redundant write shows up although
    // the stored value looks untouched.
    ++writes;
    return S_OK;
  }
  HRESULT GetLinearDisplayFactor(int& out, int mode) override {
    modes.push_back(mode);
    out = factor;
    return S_OK;
  }
  HRESULT SetLinearDisplayFactor(const int& in, int mode) override {
    modes.push_back(mode);
    factor = in;
    ++writes;
    return S_OK;
  }
  HRESULT GetLinearPrecision(int& out, int mode) override {
    modes.push_back(mode);
    out = precision;
    return S_OK;
  }
  HRESULT SetLinearPrecision(int in, int mode) override {
    modes.push_back(mode);
    precision = in;
    ++writes;
    return S_OK;
  }
  // Starting values that differ from what the cases pick: factor 1 becomes 3, precision 2 becomes
  // 4 and LIN becomes LIN2. A case that picked the starting value could not tell a write from no
  // write.
  std::string name = "LIN";
  int factor = 1;
  int precision = 2;
  int writes = 0;
  std::vector<int> modes;
};

// How Apply ended for a dimension: nothing refreshed, its properties
// refreshed, or its model updated (never both).
enum class End { Nothing, Refresh, Update };

// The helpers are public: the case tables call them on the fixture.
class ValueFormatApply : public ValueFormatFixture {
 public:
  ValueFormatApply() {
    sim::drafting::SetTolerance(1, 1e-3);
    Fresh();
  }
  // A new modified panel (the reduced page for a non-zero option) with no
  // group defined.
  void Fresh(int option = 0) {
    // The order matters: Make() supplies the frame that the next two calls work on, and the
    // journal is emptied last so that entries from building the panel are not counted. Without
    // SetModified() Apply would return 0 and write nothing.
    Make(option);
    Quiet(frame);
    Probe::SetModified(*frame);
    sim::Journal::Clear();
  }

  // No group defined: every control but the frames disabled, as after
  // reading a selection whose every group is mixed or not modifiable.
  static void Quiet(ZYNDialog* dialog) {
    // Frames are left as they are but still walked into, so controls nested at any depth end up
    // disabled.
    if (!dynamic_cast<ZYNDlgFrame*>(dialog)) dialog->SetSensitivity(D);
    for (ZYNDialog* child : dialog->GetChildren()) Quiet(child);
  }
  // The combo defined with those lines, one selected (-1: none).
  ZYNDlgCombo* Lines(const char* name, const Strings& lines, int selected) {
    // Old lines are removed first, so line indexes in a test count from the given list alone. The
    // combo is returned so that a caller can change its sensitivity or visibility afterwards.
    ZYNDlgCombo* combo = Combo(name);
    combo->ClearLine();
    for (const std::string& line : lines) combo->SetLine(ZYNUnicodeString(line.c_str()), -1, ZYNDlgInsertLine);
    if (selected >= 0)
      combo->SetSelect(selected, 0);
    else
      combo->ClearSelect();
    // Enabled even when no line is selected. That combination, defined but without a choice, is an
    // edge case several tests rely on.
    combo->SetSensitivity(E);
    return combo;
  }
  // The numeric counterpart of Lines(), for combos whose lines are values such as 0.01. A negative
  // index makes no selection call at all; it is used here with an empty list, where there is
  // nothing to select.
  ZYNDlgCombo* Numbers(const char* name, std::vector<double> lines, int selected) {
    ZYNDlgCombo* combo = Combo(name);
    combo->ClearLine();
    for (double line : lines) combo->SetLine(line, -1, ZYNDlgInsertLine);
    if (selected >= 0) combo->SetSelect(selected, 0);
    combo->SetSensitivity(E);
    return combo;
  }
  // Takes the value already converted by Mm() or Deg(), not millimetres or degrees.
  ZYNDlgSpinner* Spin(const char* name, double mks) {
    auto* spinner = Control<ZYNDlgSpinner>(name);
    spinner->SetValue(mks, 0);
    spinner->SetSensitivity(E);
    return spinner;
  }
  void Check(const char* name, unsigned long state, int sensitivity = E) {
    // The typed lookup gives null when the control is not a check button, and the name is then
    // taken as a radio button. The name must therefore belong to one of the two kinds on the
    // current page.
    if (auto* check = Control<ZYNDlgCheckButton>(name)) {
      check->SetState(state, 0);
      check->SetSensitivity(sensitivity);
    } else {
      auto* radio = Control<ZYNDlgRadioButton>(name);
      radio->SetState(state, 0);
      radio->SetSensitivity(sensitivity);
    }
  }
  void Type(const char* name, const char* text) {
    auto* editor = Control<ZYNDlgEditor>(name);
    editor->SetText(ZYNUnicodeString(text), 0);
    editor->SetSensitivity(E);
  }

  Ref<Object> Dim(ZYNDrwDimType type = ZYNDrwDimLength, const std::string& description = "NUM") {
    // The running count gives every dimension of a test its own name. Ending() tells dimensions
    // apart by that name, so two with the same one would have their refreshes added together.
    Ref<Object> d = sim::dims::NewPanelDimension("Dimension." + std::to_string(++count), type, description);
    return d;
  }
  static sim::dims::ValueFacet& Value(Object& d) { return *sim::dims::ValueOf(d); }
  static sim::dims::Panel Panel(Object& d) { return sim::dims::MakePanel(d); }
  // Adds the extended properties, which a dimension from Dim() lacks. Their presence enables the
  // linear row and turns a change of the main description from a refresh into a model update.
  static ExtendedFacet& Extend(Object& d) { return *d.Add<ExtendedFacet>(); }

  // The result is 1 for a dimension on a modified panel, even if nothing had to be written or a
  // group failed, and 0 when the panel is unmodified or the object is no dimension.
  int Apply(Object& d) { return frame->Apply(ZYNBaseUnknown_var(&d)); }
  // How the last Apply ended for the dimension.
  static End Ending(const Object& d) {
    // Counts everything since the journal was last cleared, not just the latest Apply. A test that
    // applies twice to one dimension has to clear in between, or two refreshes would break the
    // limit of one.
    int refreshes = 0, updates = 0;
    for (const sim::Entry& e : sim::Journal::Entries()) {
      if (e["dimension"] != d.name) continue;
      if (e.channel == "dimension.refresh") ++refreshes;
      if (e.channel == "dimension.update") ++updates;
    }
    EXPECT_LE(refreshes + updates, 1) << "one refresh at most";
    return updates ? End::Update : refreshes ? End::Refresh : End::Nothing;
  }
  int count = 0;
};

TEST_F(ValueFormatApply, WritesNothingUnmodifiedOrToAnythingButADimension) {
  Ref<Object> d = Dim();
  Make();  // not modified
  Quiet(frame);
  Lines("ComboReference", {"A", "B", "C"}, 2);
  EXPECT_EQ(Apply(*d), 0) << "a panel the user did not touch";
  EXPECT_EQ(Value(*d).reference, 0);
  // No busy cursor here but two for the calls below: the modified state is tested before the
  // cursor is shown, and the kind of object only after it.
  EXPECT_EQ(sim::Journal::Count("frame.busyCursor"), 0);

  Probe::SetModified(*frame);
  Ref<Object> text = Object::Make("DrwText");
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var(text.get())), 0);
  EXPECT_EQ(frame->Apply(ZYNBaseUnknown_var()), 0);
  EXPECT_EQ(sim::Journal::Count("frame.busyCursor"), 2);
}

// One group defined on a fresh panel, what the dimension holds after, and
// how Apply ended.
struct GroupCase {
  const char* name;
  // Runs after the dimension exists and before Apply, so it can prepare both the panel and the
  // stored values.
  std::function<void(ValueFormatApply&, Object&)> setUp;
  std::function<void(Object&)> check;
  End end;
};

class ValueFormatApplyGroups : public ValueFormatApply {
 public:
  // Shared loop of the case tables. Every case gets a new panel and a new dimension, so neither
  // control states nor stored values leak from one row to the next. Apply must return 1 in all of
  // them, including those where a group is refused.
  void Run(const std::vector<GroupCase>& cases, ZYNDrwDimType type = ZYNDrwDimLength) {
    for (const GroupCase& c : cases) {
      SCOPED_TRACE(c.name);
      // Comes before the case's own setup, since it disables the controls and empties the journal.
      // Neighbouring cases each expect exactly one assertion, so reports must not carry over
      // either.
      Fresh();
      Ref<Object> d = Dim(type);
      c.setUp(*this, *d);
      EXPECT_EQ(Apply(*d), 1);
      c.check(*d);
      EXPECT_EQ(Ending(*d), c.end);
    }
  }
};

TEST_F(ValueFormatApplyGroups, LayoutOfTheValue) {
  using F = ValueFormatApply;
  // The line index is the placement mode: 0 automatic, 1 inside, 2 outside. The lambdas below
  // capture this list by reference, which holds because Run() finishes before the test returns.
  const Strings placements = {"AUTO", "IN", "OUT"};
  Run({
      {"reference changed",
       [](F& t, Object&) {
         t.Lines("ComboReference", {"R0", "R1", "R2"}, 2);
       },
       [](Object& d) { EXPECT_EQ(Value(d).reference, 2); }, End::Refresh},
      {"reference kept",
       [](F& t, Object& d) {
         // The check looks at the write count, since the value would read 1 whether or not it had
         // been written again.
         Value(d).reference = 1;
         t.Lines("ComboReference", {"R0", "R1", "R2"}, 1);
       },
       [](Object& d) { EXPECT_EQ(Value(d).writes, 0); }, End::Nothing},
      {"reference outside the lines",
       [](F& t, Object& d) {
         // No line stands for 5, so none is selected. Taking the missing selection as a value
         // would overwrite the stored one.
         Value(d).reference = 5;
         t.Lines("ComboReference", {"R0", "R1", "R2"}, -1);
       },
       [](Object& d) { EXPECT_EQ(Value(d).reference, 5); }, End::Nothing},
      {"orientation changed",
       [](F& t, Object&) {
         t.Lines("ComboOrientation", {"O0", "O1", "O2"}, 1);
       },
       [](Object& d) { EXPECT_EQ(Value(d).orientation, 1); }, End::Refresh},
      {"angle changed",
       [](F& t, Object& d) {
         Value(d).angle = 30;
         t.Spin("SpinnerAngle", Deg(60));
       },
       [](Object& d) { EXPECT_NEAR(Value(d).angle, 60, 1e-9); }, End::Refresh},
      {"angle back from radians",
       [](F& t, Object& d) {
         Value(d).angle = 30;  // 30 degrees come back 29.999999999999996
         // The comparison needs a tolerance. An exact one would see an edit in the last digits and
         // refresh a dimension the user did not change.
         t.Spin("SpinnerAngle", Deg(30));
       },
       [](Object& d) { EXPECT_EQ(Value(d).writes, 0); }, End::Nothing},
      {"numbers that are not finite",
       [](F& t, Object& d) {
         // A difference alone is no reason to write: infinity is further from 5 than any tolerance
         // and NaN compares unequal to everything, yet neither may reach the dimension.
         Value(d).angle = 30;
         Value(d).across = 5;
         t.Spin("SpinnerAngle", std::nan(""));
         t.Spin("SpinnerOffset", std::numeric_limits<double>::infinity());
       },
       [](Object& d) { EXPECT_EQ(Value(d).writes, 0); }, End::Nothing},
      {"offset changed",
       [](F& t, Object& d) {
         // The spinner stands for the across offset only. The along offset of 3 has to be read
         // from the dimension and kept when the 7 mm are written.
         Value(d).along = 3;
         Value(d).across = 5;
         t.Spin("SpinnerOffset", Mm(7));
       },
       [](Object& d) {
         EXPECT_EQ(Value(d).along, 3) << "the first offset stays";
         EXPECT_NEAR(Value(d).across, 7, 1e-9);
       },
       End::Refresh},
      {"offset back from metres",
       [](F& t, Object& d) {
         Value(d).across = 15.7;  // comes back 15.699999999999998
         t.Spin("SpinnerOffset", Mm(15.7));
       },
       [](Object& d) { EXPECT_EQ(Value(d).writes, 0); }, End::Nothing},
      {"offsets unreadable",
       [](F& t, Object& d) {
         // When the read fails there is no along offset to keep, so the edit of the across offset
         // is given up as a whole.
         Value(d).along = 3;
         Value(d).offsetAnswer = E_FAIL;
         t.Spin("SpinnerOffset", Mm(7));
       },
       [](Object& d) {
         EXPECT_EQ(Value(d).along, 3) << "no 0 written over the first offset";
         EXPECT_EQ(Value(d).writes, 0);
       },
       End::Nothing},
      {"placed inside",
       [&](F& t, Object& d) {
         // Both fields start at 2 so that the move to inside has to change both: the state leaves
         // automatic and the position goes from outside to inside.
         auto& dim = *d.Get<sim::dims::DimensionFacet>();
         dim.positionState = 2;
         dim.inOutPosition = 2;
         t.Lines("ComboInOutValue", placements, 1);
       },
       [](Object& d) {
         auto& dim = *d.Get<sim::dims::DimensionFacet>();
         EXPECT_EQ(dim.positionState, 1);
         EXPECT_EQ(dim.inOutPosition, 1);
       },
       End::Refresh},
      {"automatic placement not offered",
       [&](F& t, Object& d) {
         auto& dim = *d.Get<sim::dims::DimensionFacet>();
         // The user's line is automatic, but the dimension does not offer it. State 1 and position
         // 2 stay, and no refresh follows.
         dim.automaticAvailable = 0;
         dim.positionState = 1;
         dim.inOutPosition = 2;
         t.Lines("ComboInOutValue", placements, 0);
       },
       [](Object& d) { EXPECT_EQ(d.Get<sim::dims::DimensionFacet>()->writes, 0); }, End::Nothing},
  });
}

TEST_F(ValueFormatApplyGroups, DrivingAndBreak) {
  using F = ValueFormatApply;
  using sim::dims::CstFacet;
  // The explicit return type keeps this a reference to the dimension's own model; a deduced one
  // would copy it, and the test would change the copy. It refers to what the panel's pointer
  // points at, so it outlives the temporary panel.
  auto model = [](Object& d) -> sim::dimmenu::ModelFacet& { return *Panel(d).model; };
  Run({
      {"made driving", [](F& t, Object&) { t.Check("_checkDriving", ZYNDlgCheck); },
       [](Object& d) { EXPECT_EQ(d.Get<CstFacet>()->mode, ZYNCstVal_Mode_Constrained); }, End::Refresh},
      {"measured kept", [](F& t, Object&) { t.Check("_checkDriving", ZYNDlgUncheck); },
       [](Object& d) { EXPECT_EQ(d.Get<CstFacet>()->writes, 0); }, End::Nothing},
      {"driving mixed", [](F& t, Object&) { t.Check("_checkDriving", ZYNDlgCheck, M); },
       [](Object& d) { EXPECT_EQ(d.Get<CstFacet>()->writes, 0); }, End::Nothing},
      {"break taken into account", [](F& t, Object&) { t.Check("_checkTakeBreakIntoAccnt", ZYNDlgCheck); },
       [&](Object& d) { EXPECT_EQ(model(d).breakTaken, 1); }, End::Update},
      {"break not readable",
       [&](F& t, Object& d) {
         // A success code other than S_OK on the read is enough to leave the break alone, although
         // the check button is enabled and differs.
         model(d).breakAnswer = kNotModifiable;
         t.Check("_checkTakeBreakIntoAccnt", ZYNDlgCheck);
       },
       [&](Object& d) { EXPECT_EQ(model(d).writes, 0); }, End::Nothing},
      {"break write refused",
       [&](F& t, Object& d) {
         // The refused write is reported once and does not count as a change, so no model update
         // follows.
         model(d).setAnswer = E_FAIL;
         t.Check("_checkTakeBreakIntoAccnt", ZYNDlgCheck);
       },
       [](Object&) { EXPECT_EQ(zyntest::FalseAssertions(), 1); }, End::Nothing},
      {"no dimension model",
       [](F& t, Object& d) {
         // Without the interface the break group reports one null handler and is passed over,
         // while Apply still returns 1.
         d.Remove(IID_ZYNIDrwDimDimensionMdl);
         t.Check("_checkTakeBreakIntoAccnt", ZYNDlgCheck);
       },
       [](Object&) { EXPECT_EQ(zyntest::NullHandlerAssertions(), 1); }, End::Nothing},
  });
}

TEST_F(ValueFormatApplyGroups, DualValue) {
  using F = ValueFormatApply;
  const Strings modes = {"D1", "D2", "D3"};
  const Strings formats = {"F1", "F2"};
  Run({
      {"switched off",
       [](F& t, Object& d) {
         // Unchecking writes 0 whatever mode was stored before; here it replaces 2.
         Value(d).dualMode = 2;
         t.Check("CheckButtonDualValue", ZYNDlgUncheck);
       },
       [](Object& d) { EXPECT_EQ(Value(d).dualMode, 0); }, End::Refresh},
      {"switched on gets a dual part",
       [&](F& t, Object&) {
         t.Check("CheckButtonDualValue", ZYNDlgCheck);
         t.Lines("ComboDualValue", modes, 1)->SetSensitivity(D);  // its own state is not read
       },
       [](Object& d) {
         EXPECT_EQ(Value(d).dualMode, 2);
         EXPECT_TRUE(Value(d).dualPart) << "a default dual part";
       },
       End::Refresh},
      {"mode combo without a line",
       [&](F& t, Object&) {
         // Checked but with no mode chosen, so there is nothing to store and the dimension stays
         // without a dual value.
         t.Check("CheckButtonDualValue", ZYNDlgCheck);
         t.Lines("ComboDualValue", modes, -1);
       },
       [](Object& d) { EXPECT_EQ(Value(d).writes, 0); }, End::Nothing},
      {"mixed check writes the dual formats only",
       [&](F& t, Object& d) {
         sim::dims::AddDualPart(d, "NUM");
         Value(d).dualMode = 3;
         t.Check("CheckButtonDualValue", ZYNDlgCheck, M);
         t.Lines("ComboDualValue", modes, 0);
         t.Lines("ComboDualValueFormat", formats, 1);
       },
       [](Object& d) {
         EXPECT_EQ(Value(d).dualMode, 3);
         EXPECT_EQ(sim::dims::FormatOf(d, true)->displayFormat, 2);
       },
       End::Refresh},
      {"off skips the dual formats",
       [&](F& t, Object& d) {
         sim::dims::AddDualPart(d, "NUM");
         // The stored mode is already 0, so the uncheck changes nothing itself. Any refresh here
         // would have to come from the dual format or precision, which are enabled and differ.
         t.Check("CheckButtonDualValue", ZYNDlgUncheck);
         t.Lines("ComboDualValueFormat", formats, 1);
         t.Numbers("ComboDualValuePrecision", {1, 0.1}, 1);
       },
       [](Object& d) { EXPECT_EQ(sim::dims::FormatOf(d, true)->writes, 0); }, End::Nothing},
  });
}

TEST_F(ValueFormatApplyGroups, FormatsOfTheMainAndDualValues) {
  using F = ValueFormatApply;
  using sim::dims::FormatOf;
  const Strings names = {"NUM", "INCH"};
  const Strings formats = {"F1", "F2"};
  const std::vector<double> precisions = {1, 0.1, 0.01, 0.001};
  Run({
      {"main description", [&](F& t, Object&) { t.Lines("_comboDescriptionMain", names, 1); },
       [](Object& d) { EXPECT_EQ(FormatOf(d)->name, "INCH"); }, End::Refresh},
      {"main description with extended properties",
       [&](F& t, Object& d) {
         // The same pick as in the case before, INCH for NUM, now ends in a model update because
         // of the extended properties alone.
         Extend(d);
         t.Lines("_comboDescriptionMain", names, 1);
       },
       [](Object& d) { EXPECT_EQ(FormatOf(d)->name, "INCH"); }, End::Update},
      {"dual description makes the dual part", [&](F& t, Object&) { t.Lines("_comboDescriptionDual", names, 1); },
       [](Object& d) {
         // The dimension starts without a dual part, for which FormatOf() gives null, so this has
         // to hold before the next line uses it. A failure leaves just this lambda, and Run() goes
         // on to check the ending.
         ASSERT_NE(FormatOf(d, true), nullptr);
         EXPECT_EQ(FormatOf(d, true)->name, "INCH");
       },
       End::Refresh},
      {"dual description, extended: no model update",
       [&](F& t, Object& d) {
         // The extended properties concern the main value, so the dual description still ends in a
         // plain refresh.
         Extend(d);
         t.Lines("_comboDescriptionDual", names, 1);
       },
       [](Object& d) { EXPECT_EQ(FormatOf(d, true)->name, "INCH"); }, End::Refresh},
      {"main display format", [&](F& t, Object&) { t.Lines("ComboValueFormat", formats, 1); },
       [](Object& d) { EXPECT_EQ(FormatOf(d)->displayFormat, 2); }, End::Refresh},
      {"display format without a line", [&](F& t, Object&) { t.Lines("ComboValueFormat", formats, -1); },
       [](Object& d) { EXPECT_EQ(FormatOf(d)->writes, 0); }, End::Nothing},
      {"main precision", [&](F& t, Object&) { t.Numbers("ComboValuePrecision", precisions, 3); },
       [](Object& d) { EXPECT_EQ(FormatOf(d)->precision, 0.001); }, End::Refresh},
      {"precision list emptied", [&](F& t, Object&) { t.Numbers("ComboValuePrecision", {}, -1); },
       [](Object& d) { EXPECT_EQ(FormatOf(d)->precision, 0.01); }, End::Nothing},
      {"dual precision with the dual value on",
       [&](F& t, Object& d) {
         sim::dims::AddDualPart(d, "NUM");
         Value(d).dualMode = 1;
         t.Check("CheckButtonDualValue", ZYNDlgCheck);
         t.Lines("ComboDualValue", {"D1", "D2", "D3"}, 0);
         t.Numbers("ComboDualValuePrecision", precisions, 1);
       },
       [](Object& d) { EXPECT_EQ(FormatOf(d, true)->precision, 0.1); }, End::Refresh},
  });
}

TEST_F(ValueFormatApplyGroups, ChamferDimensionsKeepTheirDescriptionsAndShareAPrecision) {
  using F = ValueFormatApply;
  using sim::dims::FormatOf;
  // The dimension type passed after the table is handed to Dim() for every case, which makes them
  // all chamfers.
  Run(
      {
          {"description",
           [](F& t, Object& d) {
             // The second format gets a name of its own, so the check can tell that INCH reached
             // neither of the two.
             sim::dims::AddFormat(d, false, 2).name = "SECOND";
             t.Lines("_comboDescriptionMain", {"NUM", "INCH"}, 1);
           },
           [](Object& d) {
             EXPECT_EQ(FormatOf(d)->name, "NUM");
             EXPECT_EQ(FormatOf(d, false, 2)->name, "SECOND");
           },
           End::Nothing},
          {"precision of both formats",
           [](F& t, Object& d) {
             sim::dims::AddFormat(d, false, 2).precision = 0.1;
             t.Numbers("ComboValuePrecision", {1, 0.1, 0.01, 0.001}, 3);
           },
           [](Object& d) {
             EXPECT_EQ(FormatOf(d)->precision, 0.001);
             EXPECT_EQ(FormatOf(d, false, 2)->precision, 0.001);
           },
           End::Refresh},
          {"a chamfer without second format",
           [](F& t, Object&) {
             t.Numbers("ComboValuePrecision", {1, 0.1, 0.01, 0.001}, 0);
           },
           [](Object& d) { EXPECT_EQ(FormatOf(d)->precision, 1); }, End::Refresh},
      },
      14);
}

// The unit-order line the user picked and the order it is stored as, by
// the number of factors of the format's description.
TEST_F(ValueFormatApply, UnitOrderCountsFromTheDescriptionsLastFactor) {
  struct Case {
    const char* description;
    int line;
    int stored;  // -1: nothing written
  };
  const std::vector<Case> cases = {
      {"TWO", 0, 2},  {"TWO", 1, 1},  {"THREE", 0, 3}, {"THREE", 1, 2}, {"THREE", 2, 1},
      {"ONE", 0, 1},  {"FIVE", 1, 2}, {"OTHER", 0, 1}, {"OTHER", 2, 3},  // counts outside 1 to 3, names not listed
      {"TWO", 2, -1},                                                    // a line beyond the description's factors
  };
  for (const bool dual : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(dual ? "dual " : "main ") + c.description + " line " + std::to_string(c.line));
      Fresh();
      // Names and counts are parallel lists matched by position, so both are appended in the same
      // pass. They belong to the panel, which Fresh() has just replaced, and OTHER is left out on
      // purpose to be the unlisted name.
      for (auto [name, factors] : {std::pair{"ONE", 1}, {"TWO", 2}, {"THREE", 3}, {"FIVE", 5}}) {
        Probe::DescriptionNames(*frame).Append(ZYNUnicodeString(name));
        Probe::FactorCounts(*frame).Append(factors);
      }
      Ref<Object> d = Dim(ZYNDrwDimLength, c.description);
      sim::dims::NumericalFormatFacet* format = sim::dims::FormatOf(*d);
      if (dual) {
        format = &sim::dims::AddDualPart(*d, c.description);
        Value(*d).dualMode = 1;
        Check("CheckButtonDualValue", ZYNDlgCheck);
        Lines("ComboDualValue", {"D1", "D2", "D3"}, 0);
        Lines("_comboDualUnitOrder", {"U1", "U2", "U3"}, c.line)->SetSensitivity(D);  // not read for the dual
      } else {
        Lines("_comboUnitOrder", {"U1", "U2", "U3"}, c.line);
      }
      // A value no case can store, since valid results run from 1 to 3. It makes any write visible
      // and stays in place where none is expected.
      format->unitOrder = 9;
      EXPECT_EQ(Apply(*d), 1);
      EXPECT_EQ(format->unitOrder, c.stored < 0 ? 9 : c.stored);
      EXPECT_EQ(Ending(*d), c.stored < 0 ? End::Nothing : End::Refresh);
    }
  }
}

TEST_F(ValueFormatApplyGroups, LinearRowOfAnExtendedDimension) {
  using F = ValueFormatApply;
  auto ext = [](Object& d) -> ExtendedFacet& { return *d.Get<ExtendedFacet>(); };
  const Strings names = {"LIN", "LIN2"};
  Run({
      {"display factor alone",
       [&](F& t, Object& d) {
         Extend(d);
         t.Lines("_pComboDisplayFactorLinear", {"U1", "U2", "U3"}, 2);
       },
       [&](Object& d) { EXPECT_EQ(ext(d).factor, 3); }, End::Refresh},
      {"description",
       [&](F& t, Object& d) {
         Extend(d);
         t.Lines("_pComboDescriptionMainLinear", names, 1);
       },
       [&](Object& d) { EXPECT_EQ(ext(d).name, "LIN2"); }, End::Update},
      {"precision as a line index",
       [&](F& t, Object& d) {
         Extend(d);
         t.Numbers("_pComboValuePrecisionLinear", {1, 0.1, 0.01, 0.001, 0.0001}, 4);
       },
       [&](Object& d) {
         EXPECT_EQ(ext(d).precision, 4);
         // Covers reads as well as writes, for the extended properties log the mode of both.
         for (int mode : ext(d).modes) EXPECT_EQ(mode, 1);
       },
       End::Update},
      {"hidden row",
       [&](F& t, Object& d) {
         Extend(d);
         // Both combos are enabled and differ from what is stored, so being hidden is the one
         // thing that keeps them from being written.
         t.Lines("_pComboDescriptionMainLinear", names, 1)->SetVisibility(ZYNDlgHide);
         t.Lines("_pComboDisplayFactorLinear", {"U1", "U2"}, 1)->SetVisibility(ZYNDlgHide);
       },
       [&](Object& d) { EXPECT_EQ(ext(d).writes, 0); }, End::Nothing},
      {"no extended properties",
       [&](F& t, Object&) {
         // The row is enabled, but the dimension has nowhere to store it, so it is skipped and
         // nothing is refreshed.
         t.Lines("_pComboDescriptionMainLinear", names, 1);
         t.Numbers("_pComboValuePrecisionLinear", {1, 0.1}, 1);
       },
       [](Object&) {}, End::Nothing},
  });
}

TEST_F(ValueFormatApplyGroups, FakeValue) {
  using F = ValueFormatApply;
  using sim::dims::ValueEditorFacet;
  auto editor = [](Object& d) -> ValueEditorFacet& { return *d.Get<ValueEditorFacet>(); };
  // The fake group switched on with one of its radio buttons, the other
  // fields disabled as the reactions leave them.
  auto fake = [](F& t, const char* radio) {
    // Fresh() left all controls disabled and Check() enables these two, so the chosen radio button
    // is the only one defined.
    t.Check("CheckButtonFakeTitle", ZYNDlgCheck);
    t.Check(radio, ZYNDlgCheck);
  };
  auto lengthField = [](F& t, const char* name, double mm) {
    // The spinner needs its unit as well as its value, because the unit tells whether the number
    // fits the dimension: a field in degrees is not written to a length, as a later case shows.
    ZYNDlgSpinner* spinner = t.Spin(name, Mm(mm));
    ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(spinner, 1, false, 3, 1);
  };
  // The stored fake mode is 0 for switched off, 1 for a number and 2 for a text. Numbers are
  // stored in millimetres, so the field's 0.0125 comes back as 12.5.
  Run({
      {"a number",
       [&](F& t, Object&) {
         fake(t, "RadioButtonFakeNum");
         lengthField(t, "EditorFakeNumMain", 12.5);
       },
       [&](Object& d) {
         EXPECT_EQ(editor(d).mode, 1);
         EXPECT_NEAR(editor(d).valueMain, 12.5, 1e-9);
         EXPECT_EQ(editor(d).valueDual, 0) << "an idle dual field is not written";
       },
       End::Refresh},
      {"a text",
       [&](F& t, Object&) {
         fake(t, "RadioButtonFakeAlpha");
         t.Type("EditorFakeAlphaMain", "TYP");
       },
       [&](Object& d) {
         EXPECT_EQ(editor(d).mode, 2);
         EXPECT_EQ(editor(d).textMain.ToUTF8(), "TYP");
       },
       End::Refresh},
      {"switched off",
       [&](F& t, Object& d) {
         editor(d).mode = 1;
         t.Check("CheckButtonFakeTitle", ZYNDlgUncheck);
       },
       [&](Object& d) { EXPECT_EQ(editor(d).mode, 0); }, End::Refresh},
      {"the shown rounding of the stored number",
       [&](F& t, Object& d) {
         editor(d).mode = 1;
         editor(d).valueMain = 12.3456789;
         fake(t, "RadioButtonFakeNum");
         // The field holds the rounded number, so it has to be compared with the stored one
         // rounded the same way. Comparing with 12.3456789 itself would see an edit and lose the
         // further digits.
         lengthField(t, "EditorFakeNumMain", Probe::RoundFake(12.3456789));
       },
       [&](Object& d) {
         EXPECT_EQ(editor(d).valueMain, 12.3456789);
         EXPECT_EQ(editor(d).writes, 0);
       },
       End::Nothing},
      {"degrees shown for a length dimension",
       [&](F& t, Object& d) {
         // A selection ending with an angle shows every fake number in
         // degrees.
         editor(d).mode = 1;
         editor(d).valueMain = 5;
         fake(t, "RadioButtonFakeNum");
         // Five degrees are about 0.0873 in MKS. Read as metres that would be some 87.3 mm in
         // place of the stored 5, so the unit has to be checked before the value.
         ZYNDfuFrameToolbox::SetAngleUnitToDlgControl(t.Spin("EditorFakeNumMain", Deg(5)), 3, 1);
       },
       [&](Object& d) {
         EXPECT_EQ(editor(d).valueMain, 5);
         EXPECT_EQ(editor(d).writes, 0);
       },
       End::Nothing},
      {"below the lower bound, written and reported",
       [&](F& t, Object&) {
         fake(t, "RadioButtonFakeNum");
         // The bound is reported but does not block the write: 0.0001 mm still reaches the
         // dimension.
         lengthField(t, "EditorFakeNumMain", 1e-4);
         lengthField(t, "EditorFakeNumDual", 0);  // idle: no report
       },
       [&](Object& d) {
         EXPECT_NEAR(editor(d).valueMain, 1e-4, 1e-12);
         // The report keeps the first 40 characters of its detail.
         EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Value is smaller than spinner lower boun"), 1);
       },
       End::Refresh},
      {"not modifiable",
       [&](F& t, Object& d) {
         editor(d).modeAnswer = kNotModifiable;
         t.Check("CheckButtonFakeTitle", ZYNDlgUncheck);
       },
       [&](Object& d) { EXPECT_EQ(editor(d).writes, 0); }, End::Nothing},
  });
}

// A missing value editor or a failing call of it stops the fake group with
// a report; what was written before is still refreshed.
TEST_F(ValueFormatApplyGroups, FakeFailuresStillRefreshEarlierWrites) {
  using F = ValueFormatApply;
  using sim::dims::ValueEditorFacet;
  auto editor = [](Object& d) -> ValueEditorFacet& { return *d.Get<ValueEditorFacet>(); };
  // This earlier write changes the reference from 0 to 1. It proves that a failure in the fake
  // group does not leave Apply before the refresh at its end.
  auto reference = [](F& t) { t.Lines("ComboReference", {"R0", "R1", "R2"}, 1); };
  auto written = [](Object& d) { EXPECT_EQ(Value(d).reference, 1); };
  Run({
      {"no value editor",
       [&](F& t, Object& d) {
         reference(t);
         d.Remove(IID_ZYNIAnnDimensionValueEditor);
       },
       [&](Object& d) {
         written(d);
         EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
       },
       End::Refresh},
      {"fake mode unreadable",
       [&](F& t, Object& d) {
         reference(t);
         editor(d).modeAnswer = E_FAIL;
       },
       [&](Object& d) {
         written(d);
         EXPECT_EQ(zyntest::FalseAssertions(), 1);
       },
       End::Refresh},
      {"fake write refused",
       [&](F& t, Object& d) {
         reference(t);
         editor(d).setAnswer = E_FAIL;
         t.Check("CheckButtonFakeTitle", ZYNDlgCheck);
         t.Check("RadioButtonFakeAlpha", ZYNDlgCheck);
         t.Type("EditorFakeAlphaMain", "TYP");
       },
       [&](Object& d) {
         written(d);
         // The count includes the refused call, so 1 means that one write was tried and the text
         // never followed.
         EXPECT_EQ(editor(d).writes, 1) << "the group stops at the first refusal";
         EXPECT_EQ(zyntest::FalseAssertions(), 1);
       },
       End::Refresh},
  });
}

TEST_F(ValueFormatApply, TheReducedPageWritesTheLayoutOnly) {
  Fresh(1);
  Ref<Object> d = Dim();
  Value(*d).across = 2;
  Lines("ComboReference", {"R0", "R1", "R2"}, 2);
  Spin("SpinnerOffset", Mm(4));
  // The driving check does not exist on this page, so Apply has to pass over groups whose controls
  // are absent.
  EXPECT_EQ(Control("_checkDriving"), nullptr);
  EXPECT_EQ(Apply(*d), 1);
  EXPECT_EQ(Value(*d).reference, 2);
  EXPECT_NEAR(Value(*d).across, 4, 1e-9);
  EXPECT_EQ(Ending(*d), End::Refresh);
}

// The road of a multi-selection: each dimension keeps its own value where
// the panel is not defined, and a second Apply finds nothing to write.
TEST_F(ValueFormatApply, EachDimensionOfTheSelectionKeepsWhatThePanelLeftUndefined) {
  Ref<Object> a = Dim(), b = Dim();
  Value(*a).orientation = 0;
  Value(*b).orientation = 2;
  // Mixed is what a selection with orientations 0 and 2 shows. The combo's line must not be
  // written to either of them.
  Combo("ComboOrientation")->SetSensitivity(M);
  Lines("ComboReference", {"R0", "R1", "R2"}, 1);
  for (Object* d : {a.get(), b.get()}) EXPECT_EQ(Apply(*d), 1);
  EXPECT_EQ(Value(*a).orientation, 0);
  EXPECT_EQ(Value(*b).orientation, 2);
  for (Object* d : {a.get(), b.get()}) {
    EXPECT_EQ(Value(*d).reference, 1);
    EXPECT_EQ(Ending(*d), End::Refresh);
  }
  // The journal still holds the first refresh, which would otherwise be taken for the result of
  // the second Apply.
  sim::Journal::Clear();
  EXPECT_EQ(Apply(*a), 1);
  // This counter belongs to the dimension and is not reset with the journal, so 1 is the reference
  // write of the first Apply and nothing since.
  EXPECT_EQ(Value(*a).writes, 1);
  EXPECT_EQ(Ending(*a), End::Nothing);
}

TEST_F(ValueFormatApply, SetInOutValueModePlacesTheValueOnlyWhereOffered) {
  struct Case {
    const char* name;
    int mode;
    // What the dimension offers. Automatic placement depends on the first flag, inside and outside
    // on the second.
    unsigned char automatic, inOut;
    HRESULT result;
    int state, position;  // after: position state and in/out position
  };
  // Automatic sets the state to 2 and leaves the position at 1, while outside sets state 1 and
  // position 2. The failing rows keep the starting 1 and 1, and modes 3 and -1 are refused
  // although both placements are offered.
  const std::vector<Case> cases = {
      {"automatic", 0, 1, 0, S_OK, 2, 1}, {"automatic not offered", 0, 0, 1, E_FAIL, 1, 1},
      {"outside", 2, 0, 1, S_OK, 1, 2},   {"inside not offered", 1, 1, 0, E_FAIL, 1, 1},
      {"mode 3", 3, 1, 1, E_FAIL, 1, 1},  {"mode -1", -1, 1, 1, E_FAIL, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Object> d = Dim();
    auto& dim = *d->Get<sim::dims::DimensionFacet>();
    dim.automaticAvailable = c.automatic;
    dim.inOutAvailable = c.inOut;
    dim.positionState = 1;
    dim.inOutPosition = 1;
    EXPECT_EQ(Probe::SetInOut(*frame, ZYNIDrwDimDimension_var(d.get()), c.mode), c.result);
    EXPECT_EQ(dim.positionState, c.state);
    EXPECT_EQ(dim.inOutPosition, c.position);
  }
  // A null dimension gives the same failure as a placement that is not offered.
  EXPECT_EQ(Probe::SetInOut(*frame, ZYNIDrwDimDimension_var(), 0), E_FAIL);
}

// The road of the dialog: the panel filled from the selection, edited as
// the user would, then applied to each selected dimension.
class ValueFormatApplyRoad : public ValueFormatApply {
 public:
  ValueFormatApplyRoad() {
    // Added before any panel is read, under the two description names that Dim() below gives its
    // dimensions.
    AddNumericalDisplay("MM", 1, {1.0});
    AddNumericalDisplay("DEG", 4, {1.0});
  }
  // Hides the base helper: dimensions are also kept in held, in the order they are made, because
  // Read() and ApplyAll() work on that list.
  Ref<Object> Dim(ZYNDrwDimType type = ZYNDrwDimLength) {
    held.push_back(sim::dims::NewPanelDimension("Dimension." + std::to_string(++count), type,
                                                type == ZYNDrwDimAngle ? "DEG" : "MM"));
    return held.back();
  }
  // A new panel filled from the dimensions made so far.
  void Read() {
    // Unlike Fresh(), this neither disables the controls nor marks the panel modified. A road
    // therefore needs a user edit before ApplyAll(), which expects 1 from every dimension.
    Make();
    ZYNListValZYNBaseUnknown_var list;
    for (const Ref<Object>& d : held) list.Append(ZYNBaseUnknown_var(d.get()));
    frame->Initialize(list);
    // Entries from filling the panel are dropped, so Ending() sees just what Apply does.
    sim::Journal::Clear();
  }
  // Applies the panel to every dimension, as the dialog does on OK.
  void ApplyAll() {
    for (const Ref<Object>& d : held) EXPECT_EQ(Apply(*d), 1) << d->name;
  }
  // The user picks line 1 of the reference combo (the orientation goes back
  // to its line 0).
  void PickReference() { ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboReference"), 1)); }
  // The user moves the value 9 mm away: the one edit of a road that is
  // about the groups left untouched.
  void MoveValue() { ASSERT_TRUE(sim::dialog::SpinTo(Control<ZYNDlgSpinner>("SpinnerOffset"), Mm(9))); }
  // The index is the order in which the dimensions were made.
  sim::dims::ValueEditorFacet& Fake(std::size_t i) { return *held[i]->Get<sim::dims::ValueEditorFacet>(); }

  std::vector<Ref<Object>> held;
};

TEST_F(ValueFormatApplyRoad, EditedGroupsReachEveryDimensionAndMixedOnesStayEach) {
  Dim();
  Dim();
  // Different offsets, and below different dual modes, make both groups mixed, so each dimension
  // should keep its own.
  Value(*held[0]).across = 2;
  Value(*held[1]).across = 3;
  Value(*held[0]).dualMode = 1;
  Read();
  // Makes sure the panel really is mixed here; otherwise the unchanged offsets at the end would
  // prove nothing.
  EXPECT_EQ(Control("SpinnerOffset")->GetSensitivity(), M);
  PickReference();
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboValueFormat"), 1));
  ApplyAll();
  for (std::size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(held[i]->name);
    EXPECT_EQ(Value(*held[i]).reference, 1);
    EXPECT_EQ(sim::dims::FormatOf(*held[i])->displayFormat, 2);
    EXPECT_EQ(Ending(*held[i]), End::Refresh);
  }
  EXPECT_EQ(Value(*held[0]).across, 2);
  EXPECT_EQ(Value(*held[1]).across, 3);
  EXPECT_EQ(Value(*held[0]).dualMode, 1) << "the mixed dual check writes no mode";
  EXPECT_EQ(Value(*held[1]).dualMode, 0);

  // The panel still shows the same edits, but they now equal what each dimension holds, so the
  // second round must end in nothing.
  sim::Journal::Clear();
  ApplyAll();
  for (const Ref<Object>& d : held) EXPECT_EQ(Ending(*d), End::Nothing) << "nothing left to write";
}

// What the panel shows of a value it cannot write exactly is no edit of the
// user's: fake numbers rounded for display or shown in another dimension's
// unit, and stored values outside the combos' lines.
TEST_F(ValueFormatApplyRoad, UntouchedGroupsStayAsStoredWhateverThePanelShows) {
  struct Case {
    const char* name;
    // The setup gets the whole fixture because a case decides how many dimensions it makes and of
    // which type.
    std::function<void(ValueFormatApplyRoad&)> setUp;
    std::function<void(ValueFormatApplyRoad&)> check;
  };
  const std::vector<Case> cases = {
      {"a fake number rounded for display with a decimal comma",
       [](ValueFormatApplyRoad& t) {
         // Set before the panel is read, so the fake number is both shown and compared under the
         // decimal comma.
         sim::locale::SetDecimalChar(L',');
         t.Dim();
         t.Fake(0).mode = 1;
         t.Fake(0).valueMain = 12.3456789;
       },
       [](ValueFormatApplyRoad& t) { EXPECT_EQ(t.Fake(0).valueMain, 12.3456789); }},
      {"a length's fake number shown in the angle's degrees",
       [](ValueFormatApplyRoad& t) {
         t.Dim();
         // The angle comes last so that the fake field takes its unit. Both store 5, which as a
         // length and as an angle must come through unchanged.
         t.Dim(ZYNDrwDimAngle);
         for (std::size_t i : {0u, 1u}) {
           t.Fake(i).mode = 1;
           t.Fake(i).valueMain = 5;
         }
       },
       [](ValueFormatApplyRoad& t) {
         EXPECT_EQ(t.Fake(0).valueMain, 5) << "not 5 degrees read as millimetres";
         EXPECT_EQ(t.Fake(1).valueMain, 5);
       }},
      {"stored values outside the lines",
       [](ValueFormatApplyRoad& t) {
         t.Dim();
         Value(*t.held[0]).reference = 5;
         Value(*t.held[0]).orientation = 7;
         // Display formats are stored from 1 upwards, so 0 lies below the first line, as the other
         // values lie beyond the last.
         sim::dims::FormatOf(*t.held[0])->displayFormat = 0;
         Value(*t.held[0]).dualMode = 4;
         sim::dims::AddDualPart(*t.held[0], "MM");
       },
       [](ValueFormatApplyRoad& t) {
         EXPECT_EQ(Value(*t.held[0]).dualMode, 4) << "a dual mode beyond the lines stays";
         EXPECT_EQ(Value(*t.held[0]).reference, 5);
         EXPECT_EQ(Value(*t.held[0]).orientation, 7);
         EXPECT_EQ(sim::dims::FormatOf(*t.held[0])->displayFormat, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves all cases, so the dimensions of the previous one have to go before the
    // panel is filled again.
    held.clear();
    c.setUp(*this);
    Read();
    // Has to stand between Read() and ApplyAll(): it is the edit that marks the panel modified,
    // without which Apply would return 0 and the untouched values would prove nothing.
    MoveValue();
    ApplyAll();
    c.check(*this);
    // Shows that Apply did write, so the values kept above were left alone by choice and not
    // because nothing ran.
    for (const Ref<Object>& d : held) EXPECT_NEAR(Value(*d).across, 9, 1e-9) << "the edit itself is written";
    for (const Ref<Object>& d : held)
      EXPECT_EQ(d->Get<sim::dims::ValueEditorFacet>()->writes, 0) << d->name << ": no fake write";
    // The decimal character is global, so it is put back after every case, including those that
    // did not change it.
    sim::locale::SetDecimalChar(L'.');
  }
}

}  // namespace
