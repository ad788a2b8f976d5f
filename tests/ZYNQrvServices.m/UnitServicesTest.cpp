// Units of property values: the drafting unit codes and their dialog units,
// the units of controls, the base unit and display fields of the standard's
// numerical-display descriptions, conversions through a description, the
// descriptions themselves, local decimal characters and the logical name of
// product-data components.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "SimDimensionFormats.h"
#include "SimDimensions.h"
#include "SimKnowledgeTypes.h"
#include "SimLocale.h"
#include "UnitsFixture.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwControlUnits.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using unitstest::DescriptionPtr;
using unitstest::N;
using unitstest::UnitsFixture;
using Services = ZYNDrwPropertiesServices;
using Unit = ZYNDlgControl::ZYNDlgUnit;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The drafting unit codes and the dialog units a control shows them in.
struct UnitRow {
  // Codes run from 0 to 12 with 101 and 102 apart, and the dialog units fill 11 to 15 and 43 to
  // 52. The pairing follows no formula: code 0 is 45, code 2 is 43 and code 9 is 44, so it has to
  // be looked up.
  int code;
  int dialogUnit;
};
// Read in both directions: the conversion test goes from dialog unit to code, the control test
// from code to dialog unit. A new row is therefore checked both ways, and the neighbouring values
// tested as outside the table have to be kept in step with it.
constexpr UnitRow kUnitTable[] = {{0, 45}, {1, 48}, {2, 43},  {3, 46},  {4, 47},  {5, 49},   {6, 50},  {7, 51},
                                  {8, 52}, {9, 44}, {10, 12}, {11, 11}, {12, 15}, {101, 13}, {102, 14}};

// ---- Drafting unit codes and dialog units ----

TEST(DialogUnits, EachDialogUnitOfTheTableGivesItsCodeAndAnyOtherGivesNone) {
  for (const UnitRow& row : kUnitTable) {
    // The start value -1 is in no row, so a conversion that returned S_OK without writing the code
    // would be noticed.
    int code = -1;
    EXPECT_EQ(Services::ConvertDlgUnitToDrwUnit(static_cast<Unit>(row.dialogUnit), code), S_OK);
    EXPECT_EQ(code, row.code) << row.dialogUnit;
  }
  // 10, 16, 42 and 53 are the direct neighbours of the ranges 11 to 15 and 43 to 52, which catches
  // a range test that is off by one.
  for (int outside : {0, 1, 10, 16, 42, 53, 255, -1}) {
    int code = -1;
    // An unknown dialog unit still answers S_OK. A caller learns of it from the code 255, not from
    // the result.
    EXPECT_EQ(Services::ConvertDlgUnitToDrwUnit(static_cast<Unit>(outside), code), S_OK);
    EXPECT_EQ(code, 255) << outside;
  }
}

class ControlUnits : public ::testing::Test {
 protected:
  // The panel has to be declared before the two controls: members are initialised in declaration
  // order and both controls take it as their parent. Adopt takes over the reference that new
  // creates, while the controls are held as plain pointers that the fixture does not delete.
  Ref<ZYNDlgDialog> panel = Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Panel"));
  ZYNDlgSpinner* spinner = new ZYNDlgSpinner(panel.get(), "Spinner", ZYNDlgMKSStyle);
  ZYNDlgEditor* editor = new ZYNDlgEditor(panel.get(), "Editor", ZYNDlgMKSStyle);
};

TEST_F(ControlUnits, ADimensionUnitCodeSetsItsDialogUnitThenThePrecision) {
  for (const UnitRow& row : kUnitTable) {
    // The same spinner serves all rows, so a call has to replace the unit of the row before. The
    // precision kind is 0 on this path and 1 when the unit comes from the knowledge types.
    SetControlUnitToDimUnit(spinner, row.code, 3);
    ASSERT_TRUE(spinner->HasUnit());
    EXPECT_EQ(spinner->GetUnit(), row.dialogUnit) << row.code;
    EXPECT_EQ(spinner->GetPrecision(), 3);
    EXPECT_EQ(spinner->GetPrecisionKind(), 0);
  }
  // Codes outside the table leave the unit and still set the precision.
  for (int code : {255, 13, 100, 103, -1}) {
    // The editor has had no unit so far, so HasUnit staying false shows that none was assigned.
    // 13, 100 and 103 border the valid codes, and 255 is the code the reverse conversion gives for
    // no unit.
    SetControlUnitToDimUnit(editor, code, 5);
    EXPECT_FALSE(editor->HasUnit()) << code;
    EXPECT_EQ(editor->GetPrecision(), 5) << code;
  }
  SetControlUnitToDimUnit(nullptr, 0, 2);  // nothing to set
}

TEST_F(ControlUnits, TheKnowledgeLengthAndAngleUnitsPickTheirDialogUnits) {
  // The names are those of the knowledge units, matched as text. Two of them share a dialog unit:
  // DEGREE and DEGMINSEC both give Degree, so the name cannot be recovered from the control.
  struct Case {
    sim::knowledge::Magnitude magnitude;
    const char* name;
    Unit unit;
  } cases[] = {
      {sim::knowledge::Magnitude::Length, "MM", ZYNDlgControl::Millimeter},
      {sim::knowledge::Magnitude::Length, "METER", ZYNDlgControl::Meter},
      {sim::knowledge::Magnitude::Length, "CM", ZYNDlgControl::Centimeter},
      {sim::knowledge::Magnitude::Length, "KM", ZYNDlgControl::Kilometer},
      {sim::knowledge::Magnitude::Length, "INCH", ZYNDlgControl::Inch},
      {sim::knowledge::Magnitude::Length, "FOOT", ZYNDlgControl::Foot},
      {sim::knowledge::Magnitude::Length, "F_I_F64", ZYNDlgControl::FeetInchF64},
      {sim::knowledge::Magnitude::Length, "F_I_F16", ZYNDlgControl::FeetInchF16},
      {sim::knowledge::Magnitude::Length, "F_I_DEC", ZYNDlgControl::FeetInchDecimal},
      {sim::knowledge::Magnitude::Angle, "DEGREE", ZYNDlgControl::Degree},
      {sim::knowledge::Magnitude::Angle, "RADIAN", ZYNDlgControl::Radian},
      {sim::knowledge::Magnitude::Angle, "GRADE", ZYNDlgControl::Grade},
      {sim::knowledge::Magnitude::Angle, "DEGMINSEC", ZYNDlgControl::Degree},
  };
  for (const Case& c : cases) {
    // The current unit is state outside the control, read when the control is set up, so it has to
    // be in place before the call below.
    sim::knowledge::SetCurrentUnit(c.magnitude, c.name);
    // A new control for each name starts without a unit of an earlier row, so HasUnit below
    // depends on this row's call.
    auto* control = new ZYNDlgSpinner(panel.get(), c.name, ZYNDlgMKSStyle);
    if (c.magnitude == sim::knowledge::Magnitude::Length)
      SetControlUnitToCkeLength(control, 4);
    else
      SetControlUnitToCkeAngle(control, 4);
    ASSERT_TRUE(control->HasUnit()) << c.name;
    EXPECT_EQ(control->GetUnit(), c.unit) << c.name;
    EXPECT_EQ(control->GetPrecision(), 4);
    EXPECT_EQ(control->GetPrecisionKind(), 1);
  }
}

TEST_F(ControlUnits, WithoutAKnowledgeUnitLengthsAreMillimetresAndAnglesDegrees) {
  // No types at all, types that are no magnitudes, magnitudes without unit.
  for (int state = 0; state < 3; ++state) {
    // The first pass changes nothing, the second turns both types into non-magnitudes and the
    // third gives the magnitudes an empty unit. The defaults have to be the same in the three
    // states, with success or failure of the lookup not visible to the caller.
    for (auto magnitude : {sim::knowledge::Magnitude::Length, sim::knowledge::Magnitude::Angle}) {
      if (state == 1) sim::knowledge::SetNotAMagnitude(magnitude);
      if (state == 2) sim::knowledge::SetCurrentUnit(magnitude, std::nullopt);
    }
    SetControlUnitToCkeLength(spinner, 1);
    SetControlUnitToCkeAngle(editor, 1);
    EXPECT_EQ(spinner->GetUnit(), ZYNDlgControl::Millimeter) << state;
    EXPECT_EQ(editor->GetUnit(), ZYNDlgControl::Degree) << state;
  }
}

TEST_F(ControlUnits, AnUnknownKnowledgeUnitLeavesTheUnitButSetsThePrecision) {
  // Foot and Grade differ from the defaults Millimeter and Degree. An unknown name that was
  // treated like a missing unit would therefore overwrite them and be noticed.
  spinner->SetUnit(ZYNDlgControl::Foot);
  editor->SetUnit(ZYNDlgControl::Grade);
  // Names compare exactly: another case is another name; a length name is
  // no angle name.
  for (const char* name : {"YARD", "mm", "DEGREE"}) {
    sim::knowledge::SetCurrentUnit(sim::knowledge::Magnitude::Length, name);
    // A missing unit and an unknown one are different cases: the first picks the default, the
    // second keeps what the control had. The precision is written in both.
    SetControlUnitToCkeLength(spinner, 6);
    EXPECT_EQ(spinner->GetUnit(), ZYNDlgControl::Foot) << name;
    EXPECT_EQ(spinner->GetPrecision(), 6);
  }
  sim::knowledge::SetCurrentUnit(sim::knowledge::Magnitude::Angle, "MM");
  SetControlUnitToCkeAngle(editor, 2);
  EXPECT_EQ(editor->GetUnit(), ZYNDlgControl::Grade);
  EXPECT_EQ(editor->GetPrecision(), 2);
  EXPECT_EQ(editor->GetPrecisionKind(), 1);
  // There is nothing to compare here; the calls have to return without touching the null control.
  SetControlUnitToCkeLength(nullptr, 1);
  SetControlUnitToCkeAngle(nullptr, 1);
}

// ---- Base units of descriptions ----

using BaseUnits = UnitsFixture;

// Base units of a description and the drafting unit codes they give.
constexpr struct {
  // Bases 1 to 5 are valid and 0, 6 and -1 lie around them. The codes do not rise with the base:
  // 3, radians, gives 11, while 4, degrees, gives 10.
  int base;
  int code;
} kBaseUnits[] = {{1, 0}, {2, 1}, {3, 11}, {4, 10}, {5, 12}, {0, 255}, {6, 255}, {-1, 255}};

TEST_F(BaseUnits, TheBaseUnitOfAnOlderDescriptionGivesItsCode) {
  for (const auto& row : kBaseUnits) {
    // The description is added under the same name in each round, so the code read next has to
    // come from the newest base unit.
    Older().AddNumericalDisplay(N("DISPLAY"), row.base, 1.0);
    EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString(N("DISPLAY"))), row.code) << row.base;
  }
  // Descriptions and their entries are counted while they are held, so a zero here shows that the
  // lookup gave back what it took, also for the bases that yield 255.
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
  EXPECT_EQ(sim::standard::LiveEntries(), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(BaseUnits, TheBaseUnitOfANewerRecordGivesItsCode) {
  auto& content = UseNewerStandard();
  for (const auto& row : kBaseUnits) {
    // Without this the list would keep the records of earlier rows under the same name, and
    // front() below would not be the record of this row.
    content.numericalDisplays.clear();
    ZYNDibStdDescriptionRecord record;
    record.name = ZYNUnicodeString(N("DISPLAY"));
    record.baseUnit = row.base;
    content.AddNumericalDisplay(record);
    EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString(N("DISPLAY"))), row.code) << row.base;
    EXPECT_EQ(content.numericalDisplays.front().use_count(), 1);  // the reader dropped its share
  }
}

TEST_F(BaseUnits, NoNameNoStandardOrNoDescriptionGivesNone) {
  Older().AddNumericalDisplay(N("DISPLAY"), 2, 1.0);
  EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString()), 255);
  EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString(N("OTHER"))), 255);
  // Names are not padded for the reader: a short name is another name.
  EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString("DISPLAY")), 255);
  // From here the same name is asked for while the standard is taken away step by step: first
  // bare, then removed, then replaced by a newer one without records. The answer stays 255 and, as
  // the last check shows, no assertion is raised for a missing standard.
  MakeAnnotationStandardBare();
  EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString(N("DISPLAY"))), 255);
  RemoveAnnotationStandard();
  EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString(N("DISPLAY"))), 255);
  UseNewerStandard();
  EXPECT_EQ(Services::GetBaseUnitFromLabel(ZYNUnicodeString(N("DISPLAY"))), 255);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

// ---- Units of display fields ----

// A dimension whose main value follows the description "DISPLAY" with a
// tolerance of display factor 1: its tolerance controls show the unit of the
// value's display field.
class DisplayFields : public UnitsFixture {
 protected:
  // The dimension member is already built when this body runs, so its main part can be given the
  // two names. The description DISPLAY itself is left to the tests, which add it with their own
  // base unit and factors.
  DisplayFields() {
    Older().AddTolerance(N("TOL"), 1, 1.0);
    sim::dims::SetMainPart(*dimension, {N("DISPLAY"), N("TOL")});
  }
  // Walks from the dimension to its value, to the main part and to the first format, and returns
  // that format by reference, so a test changes the dimension in place. It relies on the main part
  // set in the constructor having at least one format.
  sim::dims::NumericalFormatFacet& Format() {
    auto* part = dimension->Get<sim::dims::DimensionFacet>()->value->Get<sim::dims::ValueFacet>()->mainPart.get();
    return *part->Get<sim::dims::ValueComponentFacet>()->formats.front()->Get<sim::dims::NumericalFormatFacet>();
  }
  Ref<Object> dimension = sim::dims::NewDimension("Dimension", 0, view, {});
};

TEST_F(DisplayFields, EachFieldGivesTheUnitOfItsBaseUnitScaleAndPrecision) {
  constexpr int none = -1;  // no unit of the table: S_FALSE
  // For lengths the scale is the factor times the factor of the displayed field. With base 1,
  // factor 1 and fields 10 and 1, field 1 has scale 10 and gives 46, while field 2 has scale 1 and
  // gives 45.
  struct Case {
    int base;
    double factor;
    std::vector<double> fields;
    int mode;
    // In mode 2 this is a denominator instead of a decimal step. 64 and 16 have units of their
    // own, 8 falls back to plain inches (48), and a scale of 12 with 64 has no unit at all.
    double precision;
    int field;
    int unit;
  } cases[] = {
      // Millimetres by the field's scale, factor times field factor.
      {1, 1.0, {0.001}, 1, 0.01, 1, 44},
      {1, 0.001, {1.0}, 1, 0.01, 1, 44},
      {1, 1.0, {1.0}, 1, 0.01, 1, 45},
      {1, 10.0, {1.0}, 1, 0.01, 1, 46},
      {1, 1.0, {1000.0}, 1, 0.01, 1, 43},
      {1, 1000.0, {1000.0}, 1, 0.01, 1, 47},
      {1, 2.54, {1.0}, 1, 0.01, 1, none},
      {1, 1.0, {10.0, 1.0}, 1, 0.01, 1, 46},
      {1, 1.0, {10.0, 1.0}, 1, 0.01, 2, 45},
      // Inches: decimal by scale; fractional by the denominator.
      {2, 12.0, {1.0}, 1, 0.01, 1, 49},
      {2, 1.0, {1.0}, 1, 0.01, 1, 48},
      {2, 3.0, {1.0}, 1, 0.01, 1, 52},
      {2, 1.0, {1.0}, 2, 64, 1, 50},
      {2, 1.0, {1.0}, 2, 16, 1, 51},
      {2, 1.0, {1.0}, 2, 8, 1, 48},
      {2, 12.0, {1.0}, 2, 64, 1, none},
      // Degrees count their fields from the smallest.
      {4, 1.0, {1.0, 1.0, 1.0}, 1, 0.01, 3, 12},
      {4, 1.0, {1.0, 1.0, 1.0}, 1, 0.01, 2, 13},
      {4, 1.0, {1.0, 1.0, 1.0}, 1, 0.01, 1, 14},
      {4, 1.0, {1.0}, 1, 0.01, 1, 12},
      {3, 1.0, {1.0}, 1, 0.01, 1, 11},
      {5, 1.0, {1.0}, 1, 0.01, 1, 15},
      {6, 1.0, {1.0}, 1, 0.01, 1, none},
  };
  for (const Case& c : cases) {
    Older().AddNumericalDisplay(N("DISPLAY"), c.base, c.factor, c.fields);
    Format().precisionMode = c.mode;
    Format().precision = c.precision;
    Format().displayedFactorNumber = c.field;
    // 0 is no unit of the table, so the rows without a unit can show that the output was left
    // alone.
    Unit unit = static_cast<Unit>(0);
    HRESULT hr = Services::GetToleranceUnit(dimension.get(), unit, 1);
    std::string label = "base " + std::to_string(c.base) + " factor " + std::to_string(c.factor) + " field " +
                        std::to_string(c.field) + " precision " + std::to_string(c.precision);
    if (c.unit == none) {
      // S_FALSE counts as success for the SUCCEEDED macro although no unit was written. A caller
      // that needs the unit has to compare with S_OK.
      EXPECT_EQ(hr, S_FALSE) << label;
      EXPECT_EQ(unit, 0) << label;
    } else {
      EXPECT_EQ(hr, S_OK) << label;
      EXPECT_EQ(unit, c.unit) << label;
    }
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(DisplayFields, AFieldOutsideTheDescriptionsFieldsIsRejected) {
  Older().AddNumericalDisplay(N("DISPLAY"), 4, 1.0, {1.0, 1.0, 1.0});
  // Fields are numbered from 1, so with three of them the valid numbers are 1 to 3; 4 and 0 are
  // the values next to that range.
  for (int field : {4, 0, -1}) {
    // Clearing the journal in each round makes the count of two below belong to this call alone.
    sim::Journal::Clear();
    Format().displayedFactorNumber = field;
    Unit unit = ZYNDlgControl::Inch;
    EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), E_UNEXPECTED) << field;
    EXPECT_EQ(unit, ZYNDlgControl::Inch);
    // The field check, then the caller's.
    EXPECT_EQ(zyntest::FalseAssertions(), 2) << field;
  }
  // A description without fields has no field to show.
  Older().descriptions["NUMERICAL_DISPLAY"][N("DISPLAY")]["FNBFAC"] = 0;
  // The loop above left -1 here, which would be rejected whatever the count. With 1, the rejection
  // comes from the count of 0.
  Format().displayedFactorNumber = 1;
  Unit unit = ZYNDlgControl::Inch;
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), E_UNEXPECTED);
  EXPECT_EQ(unit, ZYNDlgControl::Inch);
}

TEST_F(DisplayFields, MoreThanThreeFieldsHaveNoScaleAndNothingIsReadPastTheThirdFactor) {
  // Five fields: the fourth is counted, but no factor of its own is read.
  auto& d = Older().AddNumericalDisplay(N("DISPLAY"), 1, 1.0, {1.0, 1.0, 1.0});
  // Field 4 now passes the range check, since it is not above 5. The outcome is therefore S_FALSE
  // for a missing scale and not E_UNEXPECTED for a bad field.
  d["FNBFAC"] = 5;
  d["FFACTR_4"] = 1.0;  // not a key the reader knows
  Format().displayedFactorNumber = 4;
  Unit unit = ZYNDlgControl::Inch;
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), S_FALSE);
  EXPECT_EQ(unit, ZYNDlgControl::Inch);
  // A degree description counts the fields all the same.
  d["FUNITE"] = 4;
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), S_OK);
  EXPECT_EQ(unit, ZYNDlgControl::DegreeMinute);
}

TEST_F(DisplayFields, ANewerRecordGivesTheUnitOrLeavesTheCodeWhenMissing) {
  auto& content = UseNewerStandard();
  ZYNDibStdDescriptionRecord display;
  display.name = ZYNUnicodeString(N("DISPLAY"));
  display.kind = 1;
  display.baseUnit = 1;
  display.factor = 10.0;
  content.AddNumericalDisplay(display);
  // The dimension names both a display and a tolerance description, and the newer standard does
  // not find those added to the older one, so both records are supplied here.
  ZYNDibStdDescriptionRecord tolerance;
  tolerance.name = ZYNUnicodeString(N("TOL"));
  tolerance.kind = 1;
  content.AddTolerance(tolerance);
  Unit unit = ZYNDlgControl::Inch;
  // Base 1 with factor 10 is a scale of 10 millimetres, hence centimetres.
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), S_OK);
  EXPECT_EQ(unit, ZYNDlgControl::Centimeter);
  // A missing record is no failure: the code stays none.
  Format().name = N("MISSING");
  unit = ZYNDlgControl::Inch;
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), S_FALSE);
  EXPECT_EQ(unit, ZYNDlgControl::Inch);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
  // A count of 1 means that the list is the sole owner again: the reader kept no share of either
  // record, neither after the hit nor after the miss.
  EXPECT_EQ(content.numericalDisplays.front().use_count(), 1);
  EXPECT_EQ(content.tolerances.front().use_count(), 1);
}

// ---- Conversions through a description ----

class Conversions : public UnitsFixture {
 protected:
  // The description "DISPLAY" of that base unit and factor as the standard
  // hands it out.
  DescriptionPtr Display(int base, double factor) {
    Older().AddNumericalDisplay(N("DISPLAY"), base, factor);
    ZYNDrwDescription* raw = nullptr;
    EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("DISPLAY")), &raw), S_OK);
    return DescriptionPtr(raw);
  }
  // Borrows from the pointer passed in, which has to outlive the result. It is null for a
  // description of another kind and for an empty pointer.
  static ZYNDrwNumDispDescr* AsNumDisp(const DescriptionPtr& d) { return dynamic_cast<ZYNDrwNumDispDescr*>(d.get()); }
};

TEST_F(Conversions, ModelValuesBecomeDisplayValuesAndBack) {
  // Model lengths are millimetres and model angles degrees. The value is turned into the base unit
  // and divided by the factor: 304.8 mm is 12 inches, and with factor 12 this displays as 1; 180
  // degrees are 200 grades, and with factor 2 this displays as 100.
  struct Case {
    int base;
    double factor;
    double model;
    double display;
  } cases[] = {
      {1, 1.0, 12.5, 12.5},   {1, 0.001, 0.02, 20.0}, {1, 25.0, 50.0, 2.0},
      {2, 1.0, 25.4, 1.0},    {2, 12.0, 304.8, 1.0},  {3, 1.0, 180.0, std::numbers::pi},
      {4, 1.0, 90.0, 90.0},   {4, 60.0, 1.5, 0.025},  {5, 1.0, 90.0, 100.0},
      {5, 2.0, 180.0, 100.0},
  };
  for (const Case& c : cases) {
    DescriptionPtr d = Display(c.base, c.factor);
    ASSERT_NE(AsNumDisp(d), nullptr);
    double value = c.model;
    EXPECT_EQ(Services::ConvertModelToNumDisp(AsNumDisp(d), value), S_OK);
    // The allowed error is relative to the expected value, so a case expecting 0 would have to
    // match exactly.
    EXPECT_NEAR(value, c.display, 1e-12 * std::fabs(c.display)) << c.base << " " << c.factor;
    // The value just converted is converted back, so this checks the return path on the actual
    // result and not on the rounded number of the table.
    EXPECT_EQ(Services::ConvertNumDispToModel(AsNumDisp(d), value), S_OK);
    EXPECT_NEAR(value, c.model, 1e-12 * std::fabs(c.model)) << c.base << " " << c.factor;
  }
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(Conversions, NotANumberAndInfinitiesPassThrough) {
  // Grades with factor 1 do change ordinary values, 90 becoming 100, so the special values are
  // tried on a description that scales.
  DescriptionPtr d = Display(5, 1.0);
  for (double v : {kNaN, kInf, -kInf}) {
    double value = v;
    EXPECT_EQ(Services::ConvertModelToNumDisp(AsNumDisp(d), value), S_OK);
    // NaN compares unequal to itself, so it needs its own test.
    if (std::isnan(v))
      EXPECT_TRUE(std::isnan(value));
    else
      EXPECT_EQ(value, v);
  }
}

TEST_F(Conversions, EveryRefusalLeavesTheValue) {
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
  double value = 7.0;
  EXPECT_EQ(Services::ConvertModelToNumDisp(nullptr, value), E_FAIL);
  EXPECT_EQ(Services::ConvertNumDispToModel(nullptr, value), E_FAIL);
  EXPECT_EQ(value, 7.0);
  // A factor of 0, and base units outside 1 to 5 with a factor that would
  // have changed the value.
  for (auto [base, factor] : {std::pair{1, 0.0}, {5, 0.0}, {0, 2.0}, {6, 2.0}, {-3, 0.5}}) {
    DescriptionPtr d = Display(base, factor);
    value = 7.0;
    // A value written before the base unit is checked would show: dividing 7 by 2 gives 3.5, and
    // dividing it by 0.5 gives 14.
    EXPECT_EQ(Services::ConvertModelToNumDisp(AsNumDisp(d), value), E_FAIL) << base;
    EXPECT_EQ(value, 7.0) << base;
    EXPECT_EQ(Services::ConvertNumDispToModel(AsNumDisp(d), value), E_FAIL) << base;
    EXPECT_EQ(value, 7.0) << base;
  }
  // A description without a readable factor has none.
  auto& raw = Older().AddNumericalDisplay(N("TEXTUAL"), 1, 1.0);
  // The factor entry now holds text. The description is still handed out with S_OK, so its
  // contents are not checked on fetching and the conversion has to refuse it.
  raw["FAMUAS"] = std::string("one");
  ZYNDrwDescription* got = nullptr;
  ASSERT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("TEXTUAL")), &got), S_OK);
  DescriptionPtr textual(got);
  EXPECT_EQ(Services::ConvertModelToNumDisp(AsNumDisp(textual), value), E_FAIL);
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

// ---- The descriptions of the standard ----

using StandardDescriptions = UnitsFixture;

TEST_F(StandardDescriptions, ADescriptionIsHandedOutForTheCallerToGiveBack) {
  Older().AddNumericalDisplay(N("DISPLAY"), 2, 1.0);
  Older().AddTolerance(N("TOL"), 5);
  ZYNDrwDescription* d = nullptr;
  ASSERT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("DISPLAY")), &d), S_OK);
  ASSERT_NE(d, nullptr);
  EXPECT_NE(dynamic_cast<ZYNDrwNumDispDescr*>(d), nullptr);
  int base = 0;
  ASSERT_NE(d->GetValue("FUNITE"), nullptr);
  EXPECT_EQ(d->GetValue("FUNITE")->AsInteger(base), S_OK);
  EXPECT_EQ(base, 2);
  // The next call writes over this pointer, so the reference has to be given back first; otherwise
  // the count of live descriptions at the end would not reach zero.
  d->Release();
  ASSERT_EQ(Services::GetDescription("TOLERANCE", ZYNUnicodeString(N("TOL")), &d), S_OK);
  // The class of the result follows the kind asked for: a tolerance description is no numerical
  // display, so code that casts has to expect null.
  EXPECT_EQ(dynamic_cast<ZYNDrwNumDispDescr*>(d), nullptr);
  d->Release();
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(StandardDescriptions, FailuresSetTheDescriptionToNullOrLeaveItWhenThereIsNoOlderStandard) {
  Older().AddNumericalDisplay(N("DISPLAY"), 2, 1.0);
  // A non-null address that is compared but not dereferenced. It tells a pointer set to null from
  // one that was left alone.
  auto* sentinel = reinterpret_cast<ZYNDrwDescription*>(this);
  ZYNDrwDescription* d = sentinel;
  EXPECT_EQ(Services::GetDescription(nullptr, ZYNUnicodeString(N("DISPLAY")), &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  // The failed call before has set the pointer to null, so it needs the marker again for the next
  // case to mean anything.
  d = sentinel;
  EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(), &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  d = sentinel;
  EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("OTHER")), &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  d = sentinel;
  EXPECT_EQ(Services::GetDescription("SECTION", ZYNUnicodeString(N("DISPLAY")), &d), E_FAIL);
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);

  MakeAnnotationStandardBare();
  d = sentinel;
  // Without an older standard the output is not touched, so a caller that did not set its pointer
  // to null beforehand cannot use it to detect the failure; the result has to be checked.
  EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("DISPLAY")), &d), E_FAIL);
  EXPECT_EQ(d, sentinel);
  UseNewerStandard();
  EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("DISPLAY")), &d), E_FAIL);
  EXPECT_EQ(d, sentinel);
  ClearWorkingView();
  EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("DISPLAY")), &d), E_FAIL);
  EXPECT_EQ(d, sentinel);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);

  // No place to put the description: reported, nothing written.
  EXPECT_EQ(Services::GetDescription("NUMERICAL_DISPLAY", ZYNUnicodeString(N("DISPLAY")), nullptr), E_FAIL);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

// ---- Local decimal character ----

TEST(LocalNumbers, EveryPointAndCommaBecomesTheLocalDecimalCharacter) {
  struct Case {
    // The table needs a wchar_t of 32 bits: U+1D7D8 does not fit into 16.
    wchar_t decimal;
    const char* text;
    const char* expected;
  } cases[] = {
      {L',', "1,234.5", "1,234,5"},           {L'.', "1,234.5", "1.234.5"}, {L',', "", ""},
      {L',', "no number", "no number"},       {L',', "..,,", ",,,,"},       {L'\u066B', "3.14", "3\u066B14"},
      {L'\U0001D7D8', "0.5", "0\U0001D7D85"}, {L' ', "1.000,5", "1 000 5"},
  };
  for (const Case& c : cases) {
    sim::locale::SetDecimalChar(c.decimal);
    ZYNUnicodeString text(c.text);
    // Group separators are not told from decimal ones: with a point as the local character,
    // 1,234.5 becomes 1.234.5. Text without either character, and empty text, still gives S_OK.
    EXPECT_EQ(Services::ConvertNumToLocale(text), S_OK) << c.text;
    EXPECT_EQ(text.ToUTF8(), c.expected) << c.text;
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST(LocalNumbers, AnUnreadableDecimalCharacterLeavesTheText) {
  sim::locale::SetDecimalCharReadable(false);
  ZYNUnicodeString text("1,234.5");
  EXPECT_EQ(Services::ConvertNumToLocale(text), E_UNEXPECTED);
  EXPECT_EQ(text.ToUTF8(), "1,234.5");
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // A character that is none (null, half a surrogate pair, beyond Unicode)
  // is not put into the text either.
  sim::locale::SetDecimalCharReadable(true);
  // 0xD800 is the first surrogate and 0x110000 is one past the last code point, 0x10FFFF.
  for (wchar_t odd : {L'\0', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)}) {
    sim::Journal::Clear();
    sim::locale::SetDecimalChar(odd);
    EXPECT_EQ(Services::ConvertNumToLocale(text), E_UNEXPECTED);
    EXPECT_EQ(text.ToUTF8(), "1,234.5");
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
  }
}

// ---- Logical names of product-data components ----

class LogicalNames : public ::testing::Test {
 protected:
  // Declaration order matters below: the product type is made from the knowledge type, and this
  // body links the component to the product type, so the three members exist by then. The
  // component holds a value for V_Name and none for V_Id.
  LogicalNames() { sim::plm::MakeComponent(*component, adpType.get(), {{"V_Name", "Bracket-01"}}); }
  Ref<Object> knowledgeType = sim::knowledge::NewType("V_Name", {{"V_Name", "Title"}, {"V_Id", "Identifier"}});
  Ref<Object> adpType = sim::plm::NewAdpType(knowledgeType.get());
  Ref<Object> component = Object::Make("PLMComponent");
};

TEST_F(LogicalNames, TheTypeNamesTheAttributeAndItsDisplayNameAndTheComponentItsValue) {
  ZYNUnicodeString attribute, displayName;
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(component.get()), attribute, displayName),
            S_OK);
  EXPECT_EQ(attribute.ToUTF8(), "V_Name");
  EXPECT_EQ(displayName.ToUTF8(), "Title");
  ZYNBaseUnknown_var object(component.get());
  // The logical name takes two steps: the type chain names the attribute, V_Name, and the
  // component is then asked for its value.
  EXPECT_EQ(Services::GetPLMComponentLogicalName(object).ToUTF8(), "Bracket-01");
  // The attribute record that supplied the display name has been given back.
  EXPECT_EQ(sim::knowledge::LiveAttributeInfos(), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(LogicalNames, TheKnowledgeServicesAnswerIsTheResultAndTheDisplayNameNeedsAnAttributeRecord) {
  // A type without a logical-name attribute: its answer, nothing filled.
  knowledgeType->Get<sim::knowledge::TypeFacet>()->logicalNameAttribute.reset();
  // Preset text shows whether an output was written; empty strings could not tell a cleared output
  // from one left alone.
  ZYNUnicodeString attribute("kept"), displayName("kept");
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(component.get()), attribute, displayName),
            E_FAIL);
  EXPECT_EQ(attribute.ToUTF8(), "kept");
  EXPECT_EQ(displayName.ToUTF8(), "kept");
  ZYNBaseUnknown_var object(component.get());
  EXPECT_TRUE(Services::GetPLMComponentLogicalName(object).IsNull());
  // The count covers both calls since the start of the test.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  // An attribute the type does not describe: found, without display name.
  sim::Journal::Clear();
  knowledgeType->Get<sim::knowledge::TypeFacet>()->logicalNameAttribute = "V_Other";
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(component.get()), attribute, displayName),
            S_OK);
  EXPECT_EQ(attribute.ToUTF8(), "V_Other");
  // S_OK promises the attribute but not the display name, which here keeps its earlier text. A
  // caller has to preset it to recognise this case.
  EXPECT_EQ(displayName.ToUTF8(), "kept");
  // ...and the component has no value for it.
  EXPECT_TRUE(Services::GetPLMComponentLogicalName(object).IsNull());
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(sim::knowledge::LiveAttributeInfos(), 0);
}

TEST_F(LogicalNames, ObjectsThatAreNoComponentsOrTypesWithoutAttributesAreReported) {
  ZYNUnicodeString attribute, displayName;
  // An object without the component's facets is handled like the null object below: the same
  // result and one assertion for each of the two.
  Ref<Object> plain = Object::Make("Something");
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(plain.get()), attribute, displayName),
            E_UNEXPECTED);
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(), attribute, displayName), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  sim::Journal::Clear();
  knowledgeType->Remove(IID_ZYNIAttributesDescription);
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(component.get()), attribute, displayName),
            E_UNEXPECTED);
  // The attribute name is filled in before the descriptions are needed, so it is set although the
  // call fails. Outputs are not to be taken as untouched after an error.
  EXPECT_EQ(attribute.ToUTF8(), "V_Name");
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  // A component whose type cannot be read has no knowledge type.
  sim::Journal::Clear();
  component->Get<sim::plm::ComponentFacet>()->answer = E_FAIL;
  EXPECT_EQ(Services::GetAttributeUsedForLogicalName(ZYNBaseUnknown_var(component.get()), attribute, displayName),
            E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(LogicalNames, TheLogicalNameIsEmptyForNullObjectsAndObjectsWithoutAttributeValues) {
  ZYNBaseUnknown_var none;
  EXPECT_TRUE(Services::GetPLMComponentLogicalName(none).IsNull());
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  sim::Journal::Clear();
  // The type can still name the attribute, but the component can no longer be asked for its value,
  // so the name comes back null.
  component->Remove(IID_ZYNIInstance);
  ZYNBaseUnknown_var object(component.get());
  EXPECT_TRUE(Services::GetPLMComponentLogicalName(object).IsNull());
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Together with the line above this shows that the failure is reported once, with no further
  // assertion of another kind.
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

}  // namespace
