// Tolerances and value formats of dimensions: the description names of a
// value, the tolerance display factor, tolerance conversions, the unit of
// tolerance controls, the kind of a tolerance description, the deviations of
// alphanumerical tolerances and the cumulated-dimension text reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "SimDimensionFormats.h"
#include "SimDimensions.h"
#include "SimTolerances.h"
#include "UnitsFixture.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using unitstest::N;
using unitstest::UnitsFixture;
using Services = ZYNDrwPropertiesServices;
using Unit = ZYNDlgControl::ZYNDlgUnit;

std::string Text(const ZYNUnicodeString& s) { return s.ToUTF8(); }

// A length dimension of the working view whose main value shows in "MAIN"
// with the tolerance "TOLMAIN" and whose dual value in "DUAL" with "TOLDUAL";
// the standard has these descriptions, tolerances of the main value shown
// 1000 times (in micrometres), those of the dual value as the value is.
class Tolerances : public UnitsFixture {
 protected:
  // N pads the names with blanks, the form in which descriptions are named and looked up here. The
  // part of the dimension and the description in the standard must carry the same padded name, or
  // the lookup misses.
  Tolerances() {
    Older().AddNumericalDisplay(N("MAIN"), 1, 1.0);
    Older().AddNumericalDisplay(N("DUAL"), 2, 1.0);
    Older().AddTolerance(N("TOLMAIN"), 1, 1000.0);
    Older().AddTolerance(N("TOLDUAL"), 2, 1.0);
    sim::dims::SetMainPart(*dimension, {N("MAIN"), N("TOLMAIN")});
    sim::dims::SetDualPart(*dimension, {N("DUAL"), N("TOLDUAL")});
  }
  // Follows the chain without checks, so it must not be called once a test has taken away the
  // value or its interface.
  sim::dims::ValueFacet& Value() {
    return *dimension->Get<sim::dims::DimensionFacet>()->value->Get<sim::dims::ValueFacet>();
  }
  sim::dims::ValueComponentFacet& Part(bool main) {
    return *(main ? Value().mainPart : Value().dualPart)->Get<sim::dims::ValueComponentFacet>();
  }
  // Takes the first format of the part; with an empty list front() is undefined, so a test that
  // clears the formats must not come here afterwards.
  sim::dims::NumericalFormatFacet& Format(bool main) {
    return *Part(main).formats.front()->Get<sim::dims::NumericalFormatFacet>();
  }
  void Names(ZYNBaseUnknown* object, unsigned char main, HRESULT expected, const std::string& display,
             const std::string& tolerance) {
    // Both texts start as "kept", so an expected "kept" means that the call did not write that
    // name.
    ZYNUnicodeString d("kept"), t("kept");
    EXPECT_EQ(Services::GetDescriptionNames(object, d, t, main), expected);
    EXPECT_EQ(Text(d), display);
    EXPECT_EQ(Text(t), tolerance);
  }
  // Initialised before the constructor body runs, which fills its main and dual parts. The view
  // comes from the base fixture, which is built earlier still.
  Ref<Object> dimension = sim::dims::NewDimension("Dimension", 0, view, {});
};

// ---- Description names ----

TEST_F(Tolerances, TheNamesOfTheMainOrDualPartOfADimensionOrOfItsSystem) {
  Names(dimension.get(), 1, S_OK, N("MAIN"), N("TOLMAIN"));
  Names(dimension.get(), 0, S_OK, N("DUAL"), N("TOLDUAL"));
  Names(dimension.get(), 7, S_OK, N("MAIN"), N("TOLMAIN"));  // any non-zero flag is the main value
  // A system has no names of its own here: the answer comes from the dimension it holds.
  Ref<Object> system = sim::dims::NewSystem("System", 1, {dimension}, view);
  Names(system.get(), 0, S_OK, N("DUAL"), N("TOLDUAL"));
  // The flags 1 and 7 both went to the main part, which gives two entries; the two requests with
  // flag 0 went to the dual part.
  EXPECT_EQ(Part(true).formatIndexes, std::vector<int>({1, 1}));  // always the first format
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Tolerances, AStyleGivesTheNamesItHolds) {
  Ref<Object> style = sim::dims::NewDimensionStyle(N("S_MAIN"), N("S_TOL"), N("S_DUAL"), N("S_TOLDUAL"));
  Names(style.get(), 1, S_OK, N("S_MAIN"), N("S_TOL"));
  Names(style.get(), 0, S_OK, N("S_DUAL"), N("S_TOLDUAL"));
  // One of the two reads fails at a time. Neither name is written in either case, so a style hands
  // out its names only when both reads succeed.
  for (bool failNumerical : {false, true}) {
    sim::Journal::Clear();
    auto* properties = style->Get<sim::dims::DimensionPropertiesFacet>();
    properties->toleranceAnswer = failNumerical ? S_OK : E_FAIL;
    properties->numericalDisplayAnswer = failNumerical ? E_FAIL : S_OK;
    Names(style.get(), 1, E_UNEXPECTED, "kept", "kept");
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
  }
}

TEST_F(Tolerances, APartWithoutToleranceLeavesBothNames) {
  // The call succeeds without writing anything, not even the display name. A caller that relies on
  // S_OK alone must therefore have initialised both texts.
  Part(true).tolerance = nullptr;
  Names(dimension.get(), 1, S_OK, "kept", "kept");
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Tolerances, MissingObjectsOfTheDimensionAreReported) {
  // Up to the part itself a gap leaves both names. From the format on, the tolerance name is
  // already written when the call fails, so after E_UNEXPECTED the two texts may not belong
  // together.
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    int nullHandlers, falses;
    const char* display;
    const char* tolerance;
  } cases[] = {
      {"value", [&] { dimension->Get<sim::dims::DimensionFacet>()->value = nullptr; }, 1, 0, "kept", "kept"},
      {"value interface", [&] { dimension->Get<sim::dims::DimensionFacet>()->value->Remove(IID_ZYNIDrwDimValue); }, 1,
       0, "kept", "kept"},
      {"main part", [&] { Value().mainPart = nullptr; }, 1, 0, "kept", "kept"},
      // The tolerance name is read before the format is asked for.
      {"format", [&] { Part(true).formats.clear(); }, 1, 0, "kept", "TOLMAIN         "},
      {"format name", [&] { Format(true).nameAnswer = E_FAIL; }, 0, 1, "kept", "TOLMAIN         "},
  };
  for (const Case& c : cases) {
    // Each break is permanent, so each row gets a new dimension. The lambdas look the member up
    // when they are called and therefore break the new one.
    Ref<Object> fresh = sim::dims::NewDimension("Dimension", 0, view, {});
    dimension = fresh;
    sim::dims::SetMainPart(*dimension, {N("MAIN"), N("TOLMAIN")});
    sim::Journal::Clear();
    c.breakIt();
    Names(dimension.get(), 1, E_UNEXPECTED, c.display, c.tolerance);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers) << c.what;
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses) << c.what;
  }
}

TEST_F(Tolerances, NullObjectsEmptySystemsAndOtherObjectsAreReported) {
  // Three kinds of refusal with the same result: a null object is a pointer assertion, a system
  // without dimensions a false assertion, and an object that is neither dimension, system nor
  // style a null handler.
  Names(nullptr, 1, E_UNEXPECTED, "kept", "kept");
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  sim::Journal::Clear();
  Ref<Object> empty = sim::dims::NewSystem("Empty", 1, {}, view);
  Names(empty.get(), 1, E_UNEXPECTED, "kept", "kept");
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  sim::Journal::Clear();
  Names(view, 1, E_UNEXPECTED, "kept", "kept");
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// ---- Tolerance display factor ----

TEST_F(Tolerances, TheOlderStandardGivesTheFactorOfTheTwoDescriptions) {
  double factor = 0;
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 1), S_OK);
  EXPECT_EQ(factor, 1000.0);
  // A factor of 1 is answered with S_FALSE, and the output is still set to 1.0, so the caller can
  // multiply by it without looking at the result.
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 0), S_FALSE);
  EXPECT_EQ(factor, 1.0);
  // A description missing: E_FAIL, factor untouched.
  Format(true).name = N("NONE");
  factor = 5;
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 1), E_FAIL);
  EXPECT_EQ(factor, 5);
  // The name is put back so that the lookup succeeds and the failure comes from the factor request
  // itself. Its code reaches the caller unchanged.
  Format(true).name = N("MAIN");
  sim::standard::FailToleranceDisplayFactor(E_UNEXPECTED);
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 1), E_UNEXPECTED);
  // Descriptions and entries taken from the standard must be given back on each path, including
  // the two failing ones above.
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
  EXPECT_EQ(sim::standard::LiveEntries(), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Tolerances, TheNewerStandardHasAFactorOnlyForANumericalToleranceOfAPlainLengthDisplay) {
  auto& content = UseNewerStandard();
  // The first rows show that formats 1 and 2 carry a factor; 3 and 5 do not. 1.0000001 differs
  // from one by 1e-7 and counts as one, while 1.00001 differs by 1e-5 and is kept. The last three
  // rows each change one property of the display: its kind, its number of fields or its text.
  struct Case {
    int toleranceFormat;
    double toleranceFactor;
    int displayKind;
    int displayFields;
    const char* displayText;
    HRESULT result;
    double factor;
  } cases[] = {
      {1, 1000.0, 1, 1, "", S_OK, 1000.0},    {2, 0.5, 1, 1, "", S_OK, 0.5},
      {1, 1.0000001, 1, 1, "", S_FALSE, 1.0}, {1, 1.00001, 1, 1, "", S_OK, 1.00001},
      {3, 1000.0, 1, 1, "", S_FALSE, 1.0},    {5, 1000.0, 1, 1, "", S_FALSE, 1.0},
      {1, 1000.0, 2, 1, "", S_FALSE, 1.0},    {1, 1000.0, 1, 2, "", S_FALSE, 1.0},
      {1, 1000.0, 1, 1, "mm", S_FALSE, 1.0},
  };
  for (const Case& c : cases) {
    // The lists are emptied for each row, so MAIN and TOLMAIN each name exactly one record.
    content.numericalDisplays.clear();
    content.tolerances.clear();
    ZYNDibStdDescriptionRecord display;
    display.name = ZYNUnicodeString(N("MAIN"));
    display.kind = c.displayKind;
    display.fieldCount = c.displayFields;
    display.displayText = ZYNUnicodeString(c.displayText);
    content.AddNumericalDisplay(display);
    ZYNDibStdDescriptionRecord tolerance;
    tolerance.name = ZYNUnicodeString(N("TOLMAIN"));
    tolerance.kind = c.toleranceFormat;
    tolerance.factor = c.toleranceFactor;
    content.AddTolerance(tolerance);
    // Starts at 7 so that the rows with S_FALSE show the factor being set to 1.0 and not merely
    // left alone.
    double factor = 7;
    EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 1), c.result) << c.toleranceFactor;
    EXPECT_EQ(factor, c.factor) << c.toleranceFactor;
    // A count of 1 is the list's own reference: the call must not keep a record after it returns.
    EXPECT_EQ(content.numericalDisplays.front().use_count(), 1);
    EXPECT_EQ(content.tolerances.front().use_count(), 1);
  }
  // A record missing: no factor.
  double factor = 7;
  // The content now holds only MAIN and TOLMAIN, so the dual names find no record. This is S_FALSE
  // with factor 1, whereas the older standard answers E_FAIL and leaves the factor.
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 0), S_FALSE);
  EXPECT_EQ(factor, 1.0);
}

TEST_F(Tolerances, WithoutNamesOrStandardThereIsNoFactor) {
  double factor = 7;
  // The pointer assertion comes from reading the names of a null object, and the false assertion
  // from the factor method, which finds that read failed.
  EXPECT_EQ(Services::GetToleranceDisplayFactor(nullptr, factor, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  sim::Journal::Clear();
  RemoveAnnotationStandard();
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  sim::Journal::Clear();
  // The standard is put back first and then stripped. A standard that is there but bare gives a
  // quiet E_FAIL, while one that is absent gives E_UNEXPECTED and an assertion.
  Facet().annotationStandard = annotation.get();
  MakeAnnotationStandardBare();
  EXPECT_EQ(Services::GetToleranceDisplayFactor(dimension.get(), factor, 1), E_FAIL);
  EXPECT_EQ(factor, 7);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

// ---- Tolerance conversions ----

TEST_F(Tolerances, ConversionsUndoEachOther) {
  // Display value = model value x tolerance factor / size of the display unit. For thousandths of
  // an inch, 0.0254 x 1000 / 25.4 = 1. Lengths are in millimetres in the model and angles in
  // degrees, so 0.5 degrees x 60 gives 30 minutes.
  struct Case {
    int base;
    double factor;
    double toleranceFactor;
    double model;
    double display;
  } cases[] = {
      {1, 1.0, 1000.0, 0.02, 20.0},               // millimetres, tolerances in micrometres
      {1, 1.0, 1.0, 0.02, 0.02},                  // as the value is
      {1, 10.0, 1.0, 0.5, 0.05},                  // centimetres
      {2, 1.0, 1.0, 0.254, 0.01},                 // inches
      {2, 1.0, 1000.0, 0.0254, 1.0},              // thousandths of an inch
      {3, 1.0, 1.0, 180.0, 3.14159265358979312},  // radians
      {5, 1.0, 1.0, 0.9, 1.0},                    // grades
      {4, 1.0, 60.0, 0.5, 30.0},                  // degrees, tolerances in minutes
  };
  for (const Case& c : cases) {
    // The constructor has already added descriptions under these names; each row relies on the one
    // added last being used.
    Older().AddNumericalDisplay(N("MAIN"), c.base, c.factor);
    Older().AddTolerance(N("TOLMAIN"), 1, c.toleranceFactor);
    double value = c.model;
    EXPECT_EQ(Services::ConvertModelToDisplayTolerance(dimension.get(), value, 1), S_OK);
    EXPECT_NEAR(value, c.display, 1e-12 * c.display) << c.base << " " << c.factor;
    // Starts from the converted value and not from the table, so the two methods are checked as
    // inverses. The bounds are relative because the values run from 0.01 to 180.
    EXPECT_EQ(Services::ConvertDisplayToleranceToModel(dimension.get(), value, 1), S_OK);
    EXPECT_NEAR(value, c.model, 1e-12 * c.model) << c.base << " " << c.factor;
  }
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Tolerances, ADisplayFactorBelowTheLengthToleranceCountsAsOneBothWays) {
  // 0.0005 and -0.0005 are below the length tolerance 0.001; 0.002 is not.
  for (double small : {0.0005, -0.0005, 0.0}) {
    // A factor taken as it is would make the first result tiny, and with 0.0 the way back would
    // divide by zero. Both directions must apply the same bound, or a round trip would change the
    // value.
    Older().AddTolerance(N("TOLMAIN"), 1, small);
    double value = 0.25;
    EXPECT_EQ(Services::ConvertModelToDisplayTolerance(dimension.get(), value, 1), S_OK);
    EXPECT_EQ(value, 0.25) << small;
    EXPECT_EQ(Services::ConvertDisplayToleranceToModel(dimension.get(), value, 1), S_OK);
    EXPECT_EQ(value, 0.25) << small;
  }
  // 0.002 lies above the bound 0.001 and is applied: 0.25 x 0.002 = 0.0005.
  Older().AddTolerance(N("TOLMAIN"), 1, 0.002);
  double value = 0.25;
  EXPECT_EQ(Services::ConvertModelToDisplayTolerance(dimension.get(), value, 1), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.0005);
  // The bound follows the model's length tolerance.
  sim::drafting::SetTolerance(DibLengthTolerance, 0.01);
  value = 0.25;
  EXPECT_EQ(Services::ConvertModelToDisplayTolerance(dimension.get(), value, 1), S_OK);
  EXPECT_EQ(value, 0.25);
}

TEST_F(Tolerances, ADescriptionWithoutFactorOrMissingOnlyAppliesTheDisplayFactor) {
  // With factor 0 the division by the unit size is left out and only the tolerance factor 1000
  // applies: 0.02 x 1000 = 20. An inch conversion would have given about 0.787.
  auto& main = Older().AddNumericalDisplay(N("MAIN"), 2, 0.0);  // an inch display of factor 0
  main["FUNITE"] = 2;
  double value = 0.02;
  EXPECT_EQ(Services::ConvertModelToDisplayTolerance(dimension.get(), value, 1), S_OK);
  EXPECT_DOUBLE_EQ(value, 20.0);
  EXPECT_EQ(Services::ConvertDisplayToleranceToModel(dimension.get(), value, 1), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.02);
}

TEST_F(Tolerances, WithoutNamesConversionsFail) {
  // Without the part there are no names, so the conversion stops before touching the value and
  // reports it with at least one false assertion per call.
  Value().mainPart = nullptr;
  double value = 0.02;
  EXPECT_EQ(Services::ConvertModelToDisplayTolerance(dimension.get(), value, 1), E_UNEXPECTED);
  EXPECT_EQ(value, 0.02);
  EXPECT_EQ(Services::ConvertDisplayToleranceToModel(dimension.get(), value, 1), E_UNEXPECTED);
  EXPECT_EQ(value, 0.02);
  EXPECT_GE(zyntest::FalseAssertions(), 2);
}

// ---- Units of tolerance controls ----

// The unit of the main value's display field and the tolerance factor give
// the unit of the tolerance controls.
TEST_F(Tolerances, ToleranceFactorsMoveTheUnitToASmallerOne) {
  constexpr int kept = -1;  // S_FALSE, the field's own unit
  // For base 1 the scale divided by the tolerance factor must be the scale of a known unit. 1000 /
  // 100 = 10 gives 46, the field unit of the rows with scale 10; 1000 / 10 = 100 fits none, so the
  // unit is kept. For base 2 the factor 12 leads to 48 from each other field unit. The angle row
  // with base 4 keeps its unit.
  struct Case {
    int base;
    double scale;
    int precisionMode;
    double precision;
    int fieldUnit;
    double toleranceFactor;
    int unit;
  } cases[] = {
      {1, 1000.0, 1, 0.01, 43, 100.0, 46},  {1, 1000.0, 1, 0.01, 43, 1000.0, 45}, {1, 1000.0, 1, 0.01, 43, 1e6, 44},
      {1, 1000.0, 1, 0.01, 43, 10.0, kept}, {1, 1.0, 1, 0.01, 45, 1000.0, 44},    {1, 1.0, 1, 0.01, 45, 10.0, kept},
      {1, 10.0, 1, 0.01, 46, 10.0, 45},     {1, 10.0, 1, 0.01, 46, 10000.0, 44},  {1, 1e6, 1, 0.01, 47, 1000.0, 43},
      {1, 1e6, 1, 0.01, 47, 100000.0, 46},  {1, 1e6, 1, 0.01, 47, 1e6, 45},       {1, 0.001, 1, 0.01, 44, 1000.0, kept},
      {2, 12.0, 1, 0.01, 49, 12.0, 48},     {2, 1.0, 2, 64, 50, 12.0, 48},        {2, 1.0, 2, 16, 51, 12.0, 48},
      {2, 3.0, 1, 0.01, 52, 12.0, 48},      {2, 1.0, 1, 0.01, 48, 12.0, kept},    {4, 1.0, 1, 0.01, 12, 60.0, kept},
  };
  for (const Case& c : cases) {
    Older().AddNumericalDisplay(N("MAIN"), c.base, c.scale);
    Older().AddTolerance(N("TOLMAIN"), 1, c.toleranceFactor);
    // Mode and precision help to choose the field unit: base 2 with scale 1 gives 50 for mode 2
    // and precision 64, but 51 for precision 16.
    Format(true).precisionMode = c.precisionMode;
    Format(true).precision = c.precision;
    Unit unit = static_cast<Unit>(0);
    HRESULT hr = Services::GetToleranceUnit(dimension.get(), unit, 1);
    std::string label = std::to_string(c.fieldUnit) + " x" + std::to_string(c.toleranceFactor);
    EXPECT_EQ(hr, c.unit == kept ? S_FALSE : S_OK) << label;
    // With S_FALSE the output is written too: it holds the unit of the display field, so the
    // caller has a usable unit either way.
    EXPECT_EQ(unit, c.unit == kept ? c.fieldUnit : c.unit) << label;
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Tolerances, AStyleGivesItsValueFormatThroughItsKeys) {
  Ref<Object> style = sim::dims::NewDimensionStyle(N("MAIN"), N("TOLMAIN"), N("DUAL"), N("TOLDUAL"));
  auto* keys = style->Get<sim::dims::StyleFacet>();
  // Both sets of keys are filled, so reading the wrong set would not fail by itself; the recorded
  // reads below show which one was used.
  for (const char* prefix : {"ValueDisplayFormat.MainValue.", "ValueDisplayFormat.DualValue."}) {
    keys->texts[std::string(prefix) + "PrecisionMode"] = "Fractional";
    keys->reals[std::string(prefix) + "Precision"] = 16;
    keys->integers[std::string(prefix) + "DisplayedFactorNumber"] = 1;
  }
  Older().AddNumericalDisplay(N("DUAL"), 2, 1.0);
  Unit unit = static_cast<Unit>(0);
  // The dual tolerance factor is 1, so the unit of the field itself is the full answer and the
  // result is S_OK. S_FALSE is left for a factor that no smaller unit can express.
  EXPECT_EQ(Services::GetToleranceUnit(style.get(), unit, 0), S_OK);
  EXPECT_EQ(unit, ZYNDlgControl::FeetInchF16);
  using Read = std::pair<std::string, int>;
  // The comparison fixes the order of the reads, mode first, and shows that no key of the main
  // value is touched.
  EXPECT_EQ(keys->reads, (std::vector<Read>{{"ValueDisplayFormat.DualValue.PrecisionMode", 1},
                                            {"ValueDisplayFormat.DualValue.Precision", 1},
                                            {"ValueDisplayFormat.DualValue.DisplayedFactorNumber", 1}}));
  // Cleared so that front() below is the first read of the second request.
  keys->reads.clear();
  EXPECT_EQ(Services::GetToleranceUnit(style.get(), unit, 1), S_OK);
  EXPECT_EQ(unit, ZYNDlgControl::Micrometer);  // millimetres, tolerances 1000 times
  EXPECT_EQ(keys->reads.front().first, "ValueDisplayFormat.MainValue.PrecisionMode");
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Tolerances, AStyleWithAnUnknownModeOrAMissingKeyIsAnError) {
  Ref<Object> style = sim::dims::NewDimensionStyle(N("MAIN"), N("TOLMAIN"));
  auto* keys = style->Get<sim::dims::StyleFacet>();
  const std::string p = "ValueDisplayFormat.MainValue.";
  keys->reals[p + "Precision"] = 0.01;
  keys->integers[p + "DisplayedFactorNumber"] = 1;
  // The mode must match exactly: a different case, a trailing blank or an empty text is an error
  // and not taken as decimal.
  for (const char* mode : {"decimal", "DECIMAL", "fractional", "Decimal ", ""}) {
    sim::Journal::Clear();
    keys->texts[p + "PrecisionMode"] = mode;
    Unit unit = ZYNDlgControl::Inch;
    EXPECT_EQ(Services::GetToleranceUnit(style.get(), unit, 1), E_UNEXPECTED) << mode;
    EXPECT_EQ(unit, ZYNDlgControl::Inch);
    EXPECT_EQ(zyntest::FalseAssertions(), 2) << mode;  // the style read, then the caller
  }
  // A valid mode again, so that in each round the failing key is the only cause of the error.
  keys->texts[p + "PrecisionMode"] = "Decimal";
  for (const char* key : {"PrecisionMode", "Precision", "DisplayedFactorNumber"}) {
    sim::Journal::Clear();
    // Replaces the whole set, so the key that failed in the round before can be read again.
    keys->failing = {p + key};
    Unit unit = ZYNDlgControl::Inch;
    EXPECT_EQ(Services::GetToleranceUnit(style.get(), unit, 1), E_UNEXPECTED) << key;
    EXPECT_EQ(zyntest::FalseAssertions(), 2) << key;
  }
  // Dimension properties without the style interface.
  sim::Journal::Clear();
  // All keys are readable again, so the error comes from the missing interface. That stops the
  // style read with a null-handler assertion, and the caller adds its false one.
  keys->failing.clear();
  style->Remove(IID_ZYNIDftStyle);
  Unit unit = ZYNDlgControl::Inch;
  EXPECT_EQ(Services::GetToleranceUnit(style.get(), unit, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(Tolerances, FailingFormatReadsAreReported) {
  // The loop runs over pointers to the three answer members, so one body serves precision, mode
  // and factor.
  for (HRESULT sim::dims::NumericalFormatFacet::*answer :
       {&sim::dims::NumericalFormatFacet::precisionAnswer, &sim::dims::NumericalFormatFacet::modeAnswer,
        &sim::dims::NumericalFormatFacet::factorAnswer}) {
    sim::Journal::Clear();
    // All three are reset first; otherwise the failure of an earlier round would remain and hide
    // which read is being tested.
    Format(true).precisionAnswer = Format(true).modeAnswer = Format(true).factorAnswer = S_OK;
    Format(true).*answer = E_FAIL;
    Unit unit = ZYNDlgControl::Inch;
    EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), E_UNEXPECTED);
    EXPECT_EQ(unit, ZYNDlgControl::Inch);
    // Reading the format of a dimension is reported once, while the same failure in a style is
    // reported twice, by the reader and by its caller.
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
  }
}

TEST_F(Tolerances, AFailingDisplayFactorIsAnErrorUnlessTheNewDimensionBehaviourIsOn) {
  Format(true).name = N("NONE");  // no numerical display: no factor
  Unit unit = ZYNDlgControl::Inch;
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  sim::Journal::Clear();
  // The display factor fails with E_FAIL in both requests. With the behaviour off this is turned
  // into E_UNEXPECTED and reported; with it on, the code passes through quietly. The unit is left
  // alone in the second case.
  sim::dims::SetNewDimActivated(true);
  EXPECT_EQ(Services::GetToleranceUnit(dimension.get(), unit, 1), E_FAIL);
  EXPECT_EQ(unit, ZYNDlgControl::Inch);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

// ---- Kinds of tolerance descriptions ----

TEST_F(Tolerances, TheFormatOfADescriptionGivesItsType) {
  // Formats 1 to 4 are type 1 and 5 to 7 are type 2. The values 0, 8 and -1 lie just outside and
  // give type 0.
  constexpr struct {
    int format;
    int type;
  } kinds[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 0}, {-1, 0}};
  for (const auto& k : kinds) {
    Older().AddTolerance(N("T"), k.format);
    // The format comes back as stored, even 8 and -1; only the type maps values out of range to 0.
    EXPECT_EQ(Services::GetToleranceFormatFromLabel(ZYNUnicodeString(N("T"))), k.format);
    EXPECT_EQ(Services::GetToleranceTypeFromLabel(ZYNUnicodeString(N("T"))), k.type) << k.format;
  }
  auto& content = UseNewerStandard();
  for (const auto& k : kinds) {
    // Emptied for each kind, so the lookup cannot meet the record "T" of an earlier round.
    content.tolerances.clear();
    ZYNDibStdDescriptionRecord record;
    record.name = ZYNUnicodeString(N("T"));
    record.kind = k.format;
    content.AddTolerance(record);
    EXPECT_EQ(Services::GetToleranceTypeFromLabel(ZYNUnicodeString(N("T"))), k.type) << k.format;
  }
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(Tolerances, NoNameStandardOrDescriptionHasNoFormat) {
  Older().AddTolerance(N("T"), 5);
  // An empty name, an unknown one and a description without its format entry all give 0, the same
  // value as a stored format 0. A caller cannot tell these cases apart by the result.
  EXPECT_EQ(Services::GetToleranceFormatFromLabel(ZYNUnicodeString()), 0);
  EXPECT_EQ(Services::GetToleranceFormatFromLabel(ZYNUnicodeString(N("OTHER"))), 0);
  auto& formatless = Older().AddTolerance(N("FORMATLESS"), 5);
  formatless.erase("TolType");
  EXPECT_EQ(Services::GetToleranceFormatFromLabel(ZYNUnicodeString(N("FORMATLESS"))), 0);
  // The standard is taken away step by step: first bare, then removed, then the newer one without
  // records. Each stage answers 0 without an assertion.
  MakeAnnotationStandardBare();
  EXPECT_EQ(Services::GetToleranceFormatFromLabel(ZYNUnicodeString(N("T"))), 0);
  RemoveAnnotationStandard();
  EXPECT_EQ(Services::GetToleranceTypeFromLabel(ZYNUnicodeString(N("T"))), 0);
  UseNewerStandard();
  EXPECT_EQ(Services::GetToleranceTypeFromLabel(ZYNUnicodeString(N("T"))), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

// ---- Deviations of alphanumerical tolerances ----

class AlphaTolerances : public UnitsFixture {
 protected:
  AlphaTolerances() {
    // Each entry gives the upper deviation first, then the lower. The class g6 belongs to the
    // blank standard, so it can be found only when no standard name is passed.
    sim::dims::DefineDeviations(L"H7", L"ISO", {0.021, 0.0});
    sim::dims::DefineDeviations(L"js12", L"ANSI", {0.105, -0.105});
    sim::dims::DefineDeviations(L"g6", L"", {-0.007, -0.02});
    Facet().identifier = L"ISO";
  }
};

TEST_F(AlphaTolerances, TheTextsGoAsBlankPaddedFieldsOfFourCharacters) {
  struct Case {
    const char* alpha;
    const wchar_t* standard;
    HRESULT result;
    double upper, lower;
    const wchar_t* alphaField;
    const wchar_t* standardField;
  } cases[] = {
      {"H7", L"ISO", S_OK, 0.021, 0.0, L"H7  ", L"ISO "},
      {"js12", L"ANSI", S_OK, 0.105, -0.105, L"js12", L"ANSI"},
      {"", L"ISO", E_FAIL, 0.0, 0.0, L"    ", L"ISO "},
      {"H8", L"ISO", E_FAIL, 0.0, 0.0, L"H8  ", L"ISO "},
  };
  for (const Case& c : cases) {
    Facet().identifier = c.standard;
    // Starts at 9 to show that a failed conversion still overwrites both deviations with 0. A text
    // refused for its length leaves them at 9.
    double upper = 9, lower = 9;
    EXPECT_EQ(Services::GetToleranceNumFromAlpha(25.0, ZYNUnicodeString(c.alpha), upper, lower), c.result) << c.alpha;
    EXPECT_EQ(upper, c.upper) << c.alpha;
    EXPECT_EQ(lower, c.lower) << c.alpha;
    // Stops the test when no conversion was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(sim::dims::ToleranceConversions().empty());
    const auto& call = sim::dims::ToleranceConversions().back();
    EXPECT_EQ(call.value, 25.0);
    EXPECT_EQ(call.alpha, c.alphaField) << c.alpha;
    EXPECT_EQ(call.standard, c.standardField) << c.alpha;
  }
}

TEST_F(AlphaTolerances, WithoutStandardTheStandardFieldIsBlank) {
  Facet().identifier.reset();  // the standard cannot say
  double upper = 9, lower = 9;
  EXPECT_EQ(Services::GetToleranceNumFromAlpha(10.0, ZYNUnicodeString("g6"), upper, lower), S_OK);
  EXPECT_EQ(upper, -0.007);
  // The first request has a standard without identifier, the second no standard. Both succeed,
  // because a missing name becomes four blanks and g6 is defined for those.
  ClearWorkingView();  // no standard at all
  EXPECT_EQ(Services::GetToleranceNumFromAlpha(10.0, ZYNUnicodeString("g6"), upper, lower), S_OK);
  ASSERT_EQ(sim::dims::ToleranceConversions().size(), 2u);
  EXPECT_EQ(sim::dims::ToleranceConversions()[1].standard, L"    ");
}

TEST_F(AlphaTolerances, TextsOfFiveCharactersOrMoreAreRefusedBeforeAnythingIsCopied) {
  // Four characters are the limit, as "js12" and "ANSI" still fit. "js12x" and "ANSI1" are one too
  // long, and either text being too long is enough for the refusal.
  struct Case {
    const char* alpha;
    const wchar_t* standard;
  } cases[] = {{"H7abc", L"ISO"}, {"H7", L"ISO-2"}, {"H7", L"A MUCH LONGER STANDARD NAME"}, {"js12x", L"ANSI1"}};
  for (const Case& c : cases) {
    Facet().identifier = c.standard;
    double upper = 9, lower = 9;
    EXPECT_EQ(Services::GetToleranceNumFromAlpha(25.0, ZYNUnicodeString(c.alpha), upper, lower), E_INVALIDARG)
        << c.alpha;
    EXPECT_EQ(upper, 9);
    EXPECT_EQ(lower, 9);
  }
  // The length check comes before the conversion, so none of the rows reaches it.
  EXPECT_TRUE(sim::dims::ToleranceConversions().empty());
}

// ---- Cumulated-dimension text reference ----

TEST_F(Tolerances, TheReferenceIsReadThroughAFreshCopyOfItsDescriptor) {
  // The parameter is looked up under a name padded with blanks to eight characters. The pair holds
  // the value written and the result code of the read.
  Older().integerParameters["SREFDI  "] = {2, S_OK};
  int reference = -1;
  EXPECT_EQ(Services::GetCUMLTextReference(reference), S_OK);
  EXPECT_EQ(reference, 2);
  // S_FALSE is a success code: the value is taken over and the method itself still answers S_OK.
  Older().integerParameters["SREFDI  "] = {3, S_FALSE};
  EXPECT_EQ(Services::GetCUMLTextReference(reference), S_OK);
  EXPECT_EQ(reference, 3);
  // The platform scribbles over what it is given: each read starts from the
  // library's own descriptor.
  ASSERT_EQ(Older().parameterReads.size(), 2u);
  for (const ZYNDrwStdParameterDescriptor& d : Older().parameterReads) {
    // Exactly eight characters are compared, including the two blanks at the end, without relying
    // on a terminator.
    EXPECT_EQ(std::string(d.name, 8), "SREFDI  ");
    EXPECT_EQ(std::vector<int>(std::begin(d.fields), std::end(d.fields)), (std::vector<int>{0, 4, 1, 4, 2, -1, 26}));
  }
}

TEST_F(Tolerances, AFailedReadOrAMissingOlderStandardLeavesTheReference) {
  Older().integerParameters["SREFDI  "] = {5, E_FAIL};  // written, then failed
  int reference = -1;
  EXPECT_EQ(Services::GetCUMLTextReference(reference), E_FAIL);
  // The reference is still -1, so a value written by a failed read does not reach the caller.
  EXPECT_EQ(reference, -1);
  Older().integerParameters.clear();
  EXPECT_EQ(Services::GetCUMLTextReference(reference), E_FAIL);
  EXPECT_EQ(reference, -1);
  // Only the older standard supplies this parameter. With the newer one, or with no standard and
  // no view, the method answers E_FAIL without an assertion and leaves the reference.
  UseNewerStandard();
  EXPECT_EQ(Services::GetCUMLTextReference(reference), E_FAIL);
  RemoveAnnotationStandard();
  ClearWorkingView();
  EXPECT_EQ(Services::GetCUMLTextReference(reference), E_FAIL);
  EXPECT_EQ(reference, -1);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

}  // namespace
