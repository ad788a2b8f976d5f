// The value-format panel's fake group filled from the selected dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SimDimensionValueEditor.h"
#include "SimDimensions.h"
#include "SimJournal.h"
#include "SimLocale.h"
#include "SimTolerances.h"
#include "ValueFormatFixture.h"
#include "ZYNDfuFrameToolbox.h"

namespace {
using namespace valfmt;
using sim::Object;
using sim::Ref;
using sim::dims::ValueEditorFacet;

// The two check constants hold a button's state. They are compared with GetState(), while enabled,
// disabled and mixed are sensitivities read through State().
constexpr unsigned long kCheck = ZYNDlgCheck;
constexpr unsigned long kUncheck = ZYNDlgUncheck;
// The high bit is clear, so as an HRESULT this counts as a success, unlike the E_FAIL used below.
// A check for failure alone would let it through.
constexpr HRESULT kNotModifiable = 0x00040201;
constexpr int kAngle = ZYNDrwDimAngle;

// Spinners hold metres whatever unit they display, so an expected length of 42 mm is written
// Mm(42), which is 0.042.
double Mm(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, v); }
// Angles are held in radians: Deg(360) is a full turn of about 6.283.
double Deg(double v) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, v); }

// The cases fill this by position and leave the rest at the defaults, so the order of the fields
// matters. Mode 0 is no fake value, 1 a number and 2 a text: {1, 5} is the number 5 with a dual of
// 0, and {2} a text fake with empty texts.
struct Fake {
  int mode = 0;
  double main = 0, dual = 0;
  const char* textMain = "";
  const char* textDual = "";
  int type = 0;         // the dimension type
  double measured = 0;  // the value's measured value
};

class ValueFormatFake : public ValueFormatFixture {
 protected:
  // The panel must exist before the first Read. The two tolerances are the bounds that the length
  // test expects back as the spinner's range: 1e-3 mm up to 1e6 mm.
  ValueFormatFake() {
    Make();
    sim::drafting::SetTolerance(0, 1e6);
    sim::drafting::SetTolerance(1, 1e-3);
  }
  // The measured value goes to the dimension's value object and the fake values to an editor facet
  // added here. A dimension made without this helper has no such facet, which is how the
  // missing-editor case is built.
  Ref<Object> Dim(const Fake& f) {
    Ref<Object> d = sim::dims::NewDimension("Dim", f.type, nullptr, {});
    d->Get<sim::dims::DimensionFacet>()->value->Get<sim::dims::ValueFacet>()->value = f.measured;
    ValueEditorFacet* e = d->Add<ValueEditorFacet>();
    e->mode = f.mode;
    e->valueMain = f.main;
    e->valueDual = f.dual;
    e->textMain = f.textMain;
    e->textDual = f.textDual;
    return d;
  }
  static ValueEditorFacet& EditorOf(Object& d) { return *d.Get<ValueEditorFacet>(); }
  // The order of the list matters, as some results come from the first dimension and others from
  // the last. The member held keeps a reference to each dimension after the call, until the next
  // Read replaces it.
  void Read(const std::vector<Ref<Object>>& dims) {
    held = dims;
    ZYNListValZYNBaseUnknown_var list;
    for (const auto& d : dims) list.Append(ZYNBaseUnknown_var(d.get()));
    Probe::InitializeFake(*frame, list);
  }
  void Read(std::initializer_list<Fake> fakes) {
    std::vector<Ref<Object>> dims;
    for (const Fake& f : fakes) dims.push_back(Dim(f));
    Read(dims);
  }
  int State(const char* name) const { return Control(name)->GetSensitivity(); }
  // The lookup casts to the requested type, so a radio button gives null for a check button and
  // falls to the second line. The name must belong to one of the two kinds.
  unsigned long Checked(const char* name) const {
    if (auto* c = Control<ZYNDlgCheckButton>(name)) return c->GetState();
    return Control<ZYNDlgRadioButton>(name)->GetState();
  }
  ZYNDlgSpinner* Spinner(const char* name) const { return Control<ZYNDlgSpinner>(name); }
  std::string Text(const char* name) const { return Control<ZYNDlgEditor>(name)->GetText().ToUTF8(); }

  // The alphanumeric fields are expected to show this resource key when the selection gave them no
  // text of their own.
  static constexpr const char* kDefaultText = "ZYNDrwDimFrameValueFormat.DefaultFakeText";
  std::vector<Ref<Object>> held;
};

// What the group shows after reading a selection.
struct Expected {
  // The fields named check and radio are button states, the others sensitivities. Both matter for
  // the title check, which can be checked and mixed at once when only some dimensions have a fake
  // value.
  unsigned long check;
  int checkState;
  int frameFake;
  unsigned long radioNum, radioAlpha;
  int numMain, numDual, alphaMain, alphaDual;
};

struct SelectionCase {
  const char* name;
  std::vector<Fake> fakes;
  Expected expected;
};

// Each row traces one way of merging a selection. For main values 5 and 6 with equal duals of 2,
// the main field becomes mixed and the dual stays enabled. A number with a text leaves the title
// checked but neither radio button, and all four fields are disabled. No fake value together with
// a number makes the title mixed and falls back to the text radio button.
TEST_F(ValueFormatFake, SelectionsSetTheCheckTheRadiosAndTheFields) {
  const int E = ZYNDlgEnable, D = ZYNDlgDisable, M = ZYNDlgMixed;
  const std::vector<SelectionCase> cases = {
      {"one numerical", {{1, 12.3456789, 2}}, {kCheck, E, E, kCheck, kUncheck, E, E, D, D}},
      {"numbers differ", {{1, 5, 2}, {1, 6, 2}}, {kCheck, E, E, kCheck, kUncheck, M, E, D, D}},
      {"number then text", {{1, 5}, {2}}, {kCheck, E, E, kUncheck, kUncheck, D, D, D, D}},
      {"text then number", {{2}, {1, 5}}, {kCheck, E, E, kUncheck, kUncheck, D, D, D, D}},
      {"none then number", {{0}, {1, 5}}, {kCheck, M, E, kUncheck, kCheck, D, D, D, D}},
      {"number then none", {{1, 5}, {0}}, {kCheck, M, E, kUncheck, kCheck, D, D, D, D}},
      {"no fake value", {{0}, {0}}, {kUncheck, E, D, kUncheck, kCheck, D, D, D, D}},
      {"texts", {{2, 0, 0, "A", "B"}, {2, 0, 0, "A", "C"}}, {kCheck, E, E, kUncheck, kCheck, D, D, E, M}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel for each row keeps the states left by the previous selection out of the next
    // comparison.
    Make();
    std::vector<Ref<Object>> dims;
    for (const Fake& f : c.fakes) dims.push_back(Dim(f));
    Read(dims);
    const Expected& e = c.expected;
    EXPECT_EQ(Checked("CheckButtonFakeTitle"), e.check);
    EXPECT_EQ(State("CheckButtonFakeTitle"), e.checkState);
    EXPECT_EQ(State("FrameFake"), e.frameFake);
    EXPECT_EQ(Checked("RadioButtonFakeNum"), e.radioNum);
    EXPECT_EQ(Checked("RadioButtonFakeAlpha"), e.radioAlpha);
    EXPECT_EQ(State("EditorFakeNumMain"), e.numMain);
    EXPECT_EQ(State("EditorFakeNumDual"), e.numDual);
    EXPECT_EQ(State("EditorFakeAlphaMain"), e.alphaMain);
    EXPECT_EQ(State("EditorFakeAlphaDual"), e.alphaDual);
  }
  // Disagreeing selections are ordinary input: none of them may log an error.
  EXPECT_TRUE(sim::ErrorLines().empty());
}

// The fake number is cut to six significant digits before it is converted: 12.3456789 becomes
// 12.3457, held as 0.0123457 m. The text fields are filled too, with the default text, although
// the display is numerical.
TEST_F(ValueFormatFake, ANumberIsShownRoundedInTheLengthUnitAndRange) {
  // The scale is set before reading, so a range that followed it would differ from the bounds
  // checked below.
  sim::drafting::SetModelScale(2.0);
  Read({{1, 12.3456789, 7.5}});
  ZYNDlgSpinner* main = Spinner("EditorFakeNumMain");
  EXPECT_DOUBLE_EQ(main->GetValue(), Mm(12.3457));
  EXPECT_EQ(main->GetUnit(), ZYNDlgControl::Millimeter);
  EXPECT_EQ(main->GetPrecision(), 3);
  // The range is the one of a model at scale 1 whatever the model's scale.
  ASSERT_TRUE(main->HasRange());
  EXPECT_DOUBLE_EQ(main->GetMinimum(), Mm(1e-3));
  EXPECT_DOUBLE_EQ(main->GetMaximum(), Mm(1e6));
  EXPECT_DOUBLE_EQ(Spinner("EditorFakeNumDual")->GetValue(), Mm(7.5));
  EXPECT_EQ(Text("EditorFakeAlphaMain"), kDefaultText);
  EXPECT_EQ(Text("EditorFakeAlphaDual"), kDefaultText);
}

TEST_F(ValueFormatFake, TheLastDimensionGivesTheUnitOfTheNumbers) {
  // A length followed by an angle: the fake numbers are degrees.
  Read({{1, 30, 45, "", "", 0}, {1, 30, 45, "", "", kAngle}});
  ZYNDlgSpinner* main = Spinner("EditorFakeNumMain");
  EXPECT_EQ(main->GetUnit(), ZYNDlgControl::Degree);
  EXPECT_NEAR(main->GetValue(), Deg(30), 1e-15);
  // The lower bound is 1e-5 in radians and not in degrees, hence no Deg() here, while the upper
  // bound is a full turn. The comparisons allow a small error because degrees are converted
  // through pi.
  EXPECT_NEAR(main->GetMinimum(), 1e-5, 1e-15);
  EXPECT_NEAR(main->GetMaximum(), Deg(360), 1e-12);
  EXPECT_NEAR(Spinner("EditorFakeNumDual")->GetValue(), Deg(45), 1e-15);
}

// With text fakes the number fields still get a value: the last dimension's 0.5, not the first
// one's 20. It is shown without conversion, whereas a measured length goes through Mm.
TEST_F(ValueFormatFake, TextsLeaveTheNumbersOnTheLastDimensionsMeasuredValue) {
  Read({{2, 0, 0, "ABC", "", 0, 20}, {2, 0, 0, "ABC", "", kAngle, 0.5}});
  EXPECT_EQ(State("EditorFakeAlphaMain"), ZYNDlgEnable);
  EXPECT_EQ(Text("EditorFakeAlphaMain"), "ABC");
  for (const char* name : {"EditorFakeNumMain", "EditorFakeNumDual"}) {
    SCOPED_TRACE(name);
    // A measured angle is already in the spinner's unit.
    EXPECT_EQ(Spinner(name)->GetUnit(), ZYNDlgControl::Degree);
    EXPECT_DOUBLE_EQ(Spinner(name)->GetValue(), 0.5);
  }
}

// The first dimension has no fake value, so its measured 42 fills both number fields as
// millimetres. The angle of 0.25 that follows changes neither the unit nor the value.
TEST_F(ValueFormatFake, TheDefaultDisplayShowsTheFirstDimensionsMeasuredValue) {
  Read({{0, 0, 0, "", "", 0, 42}, {1, 0, 0, "", "", kAngle, 0.25}});
  for (const char* name : {"EditorFakeNumMain", "EditorFakeNumDual"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Spinner(name)->GetUnit(), ZYNDlgControl::Millimeter);
    EXPECT_DOUBLE_EQ(Spinner(name)->GetValue(), Mm(42));
  }
  EXPECT_EQ(Text("EditorFakeAlphaMain"), kDefaultText);
  for (const char* name : {"RadioButtonFakeNum", "RadioButtonFakeAlpha", "LabelFakeMain", "LabelFakeDual"})
    EXPECT_EQ(State(name), ZYNDlgDisable) << name;
}

TEST_F(ValueFormatFake, NotModifiableAnswersDisableWhatTheyCover) {
  // Every dimension's mode is not modifiable: the check is disabled.
  Ref<Object> a = Dim({1, 5}), b = Dim({1, 5});
  // Both dimensions give the answer, since the case is about a selection in which no mode can be
  // changed.
  EditorOf(*a).modeAnswer = kNotModifiable;
  EditorOf(*b).modeAnswer = kNotModifiable;
  Read({a, b});
  EXPECT_EQ(State("CheckButtonFakeTitle"), ZYNDlgDisable);
  EXPECT_EQ(Checked("RadioButtonFakeAlpha"), kCheck);

  // Only the main numbers are: that field is disabled and keeps no value.
  Make();
  Ref<Object> c = Dim({1, 5, 8}), d = Dim({1, 5, 8});
  EditorOf(*c).valueMainAnswer = kNotModifiable;
  EditorOf(*d).valueMainAnswer = kNotModifiable;
  Read({c, d});
  EXPECT_EQ(State("EditorFakeNumMain"), ZYNDlgDisable);
  // A range is set when a number is shown, so its absence tells that the main field was never
  // filled. The dual field is read separately and still gets its 8 mm.
  EXPECT_FALSE(Spinner("EditorFakeNumMain")->HasRange());
  EXPECT_EQ(State("EditorFakeNumDual"), ZYNDlgEnable);
  EXPECT_DOUBLE_EQ(Spinner("EditorFakeNumDual")->GetValue(), Mm(8));
}

// Each bad dimension stops at a different step: no editor facet, a failing mode, a mode outside 0
// to 2, and a valid mode with a number that is not one. The good one comes last and must decide
// the display alone.
TEST_F(ValueFormatFake, BadDimensionsAreReportedAndSkipped) {
  Ref<Object> noEditor = sim::dims::NewDimension("Bare", 0, nullptr, {});
  Ref<Object> failing = Dim({2});
  EditorOf(*failing).modeAnswer = E_FAIL;
  Ref<Object> invalid = Dim({7});
  Ref<Object> notANumber = Dim({1, std::numeric_limits<double>::quiet_NaN(), 3});
  Ref<Object> good = Dim({1, 9, 3});
  Read({noEditor, failing, invalid, notANumber, good});
  // The skipped ones leave the numerical display of the good one.
  EXPECT_EQ(Checked("RadioButtonFakeNum"), kCheck);
  EXPECT_EQ(State("EditorFakeNumMain"), ZYNDlgEnable);
  EXPECT_DOUBLE_EQ(Spinner("EditorFakeNumMain")->GetValue(), Mm(9));
  std::vector<std::string> lines = sim::ErrorLines();
  // Counts the lines that contain the text, so a line holding it twice still counts once.
  auto count = [&](const std::string& part) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  };
  // The missing editor in the pass and in both field readings.
  EXPECT_EQ(count("ON POINTER : NULL handler"), 3);
  // Only one of the readings reports the unknown mode 7, unlike the failing mode, which is
  // reported at each.
  EXPECT_EQ(count("ASSERTION FAILED : Invalid case"), 1);
  // The failing mode read three times, the NaN number once.
  EXPECT_EQ(count("BOOL IS FALSE: "), 4);
}

// Mode 0 needs the measured value, so without a value object the filling stops there. The range
// and the default text would come later and stay unset, and a single error line is logged.
TEST_F(ValueFormatFake, TheMissingValueObjectEndsTheDefaultDisplay) {
  Ref<Object> d = Dim({0});
  d->Get<sim::dims::DimensionFacet>()->value = nullptr;
  Read({d});
  EXPECT_EQ(Checked("RadioButtonFakeNum"), kUncheck);
  EXPECT_FALSE(Spinner("EditorFakeNumMain")->HasRange());
  EXPECT_NE(Text("EditorFakeAlphaMain"), kDefaultText);
  ASSERT_EQ(sim::ErrorLines().size(), 1u);
  EXPECT_NE(sim::ErrorLines()[0].find("NULL handler"), std::string::npos);
}

// Rounding keeps six significant digits and does not count leading zeros: -0.000123456789 gives
// -0.000123457, and 1234567 gives 1234570. The result must be the same with a decimal comma as
// with a point.
TEST(ValueFormatFakeRounding, ReadsBackInTheUsersConvention) {
  struct Case {
    wchar_t decimal;
    double in, out;
  } cases[] = {{L'.', 12.3456789, 12.3457},
               {L',', 12.3456789, 12.3457},
               {L',', -0.000123456789, -0.000123457},
               {L',', 1234567.0, 1.23457e6},
               {L'.', 5.0, 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    sim::locale::SetDecimalChar(c.decimal);
    EXPECT_DOUBLE_EQ(ZYNDrwDimFrameValueFormatProbe::RoundFake(c.in), c.out);
  }
  // The decimal character is set through a free function and no fixture resets it. The last row
  // already uses a point, but this line keeps later tests independent of the order of the rows.
  sim::locale::SetDecimalChar(L'.');
}

}  // namespace
