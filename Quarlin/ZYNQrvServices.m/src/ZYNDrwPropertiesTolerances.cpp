// Tolerances and value formats of dimensions.
#include <cmath>
#include <memory>
#include <string>

#include "ZYNAnnStandardDescriptionServices.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNDrwToleranceServices.h"
#include "ZYNDrwUnitTables.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNIDrwDimNumericalFormat.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwDimTolerance.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwDimValueComponent.h"
#include "ZYNIDrwDimensionProperties.h"
#include "ZYNNewDimActivation.h"
#include "ZYNQrlAssertion.h"

using namespace zyndrwunits;
using Unit = ZYNDlgControl::ZYNDlgUnit;

namespace {

// The first numerical format of a value part.
constexpr int kFirstFormat = 1;
// Tolerance display factors this close to 1 show tolerances as the value is.
constexpr double kUnitFactorGap = 0.000001;
// Tolerance texts and standard texts fill fields of this many characters.
constexpr int kFieldLength = 4;

// The parameter "SREFDI  " and where its value lies; the platform may write
// into the descriptor it is given, so each read takes a copy.
const ZYNDrwStdParameterDescriptor kCumulatedTextReference = {{'S', 'R', 'E', 'F', 'D', 'I', ' ', ' '},
                                                              {0, 4, 1, 4, 2, -1, 26}};

// The main or dual part of the object's dimension value; the object is a
// dimension, or a dimension system whose dimension is used. Null after the
// assertion.
ZYNIDrwDimValueComponent_var ValuePartOf(ZYNBaseUnknown* object, unsigned char main) {
  // The object is tried as a dimension first; only when that gives null is it tried as a dimension
  // system.
  ZYNIDrwDimDimension_var dimension(object);
  if (!dimension) {
    if (ZYNIDrwDimSystem_var system(object); system) {
      ZYNBaseUnknown_var first;
      if (FAILED(system->GetDimension(first))) {
        ZYNQRL_ASSERT_FALSE();
        return {};
      }
      dimension = first.get();
    }
  }
  // Catches an object that is neither kind as well as a system whose returned object is not a
  // dimension.
  if (!dimension) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return {};
  }
  ZYNBaseUnknown_var valueObject;
  dimension->GetValue(valueObject);
  ZYNIDrwDimValue_var value = ZYNQRL_QUERY(ZYNIDrwDimValue, valueObject.get());
  // Without a value there is no part to ask for; GetDescriptionNames and GetToleranceUnit both
  // test the result and turn a null part into E_UNEXPECTED.
  if (!value) return {};
  ZYNBaseUnknown_var partObject;
  if (main)
    value->GetMainComponent(partObject);
  else
    value->GetDualComponent(partObject);
  return ZYNQRL_QUERY(ZYNIDrwDimValueComponent, partObject.get());
}

// The part is used without a test, so callers must check it first. The result can be null when the
// part gives no format, and callers have to check that too.
ZYNIDrwDimNumericalFormat_var FirstFormatOf(const ZYNIDrwDimValueComponent_var& part) {
  ZYNBaseUnknown_var formatObject;
  part->GetNumericalFormat(formatObject, kFirstFormat);
  return ZYNQRL_QUERY(ZYNIDrwDimNumericalFormat, formatObject.get());
}

// A display factor too small to be one is no factor: both conversions use
// this bound so that each undoes the other.
double BoundedFactor(double factor) {
  const double lengthTolerance = ZYNDibTolerances().GetTolerance(DibLengthTolerance);
  // ConvertDisplayToleranceToModel divides by this result, so a factor of 0 must become 1.0 here.
  // The absolute value keeps a negative factor of normal size as it is.
  return lengthTolerance > std::fabs(factor) ? 1.0 : factor;
}

double DisplayFactor(ZYNBaseUnknown* object, unsigned char main) {
  double factor = 1.0;
  // S_FALSE means the tolerance has no factor of its own. When the names or the standard cannot be
  // read, the factor is never written and keeps the 1.0 set above, so the tolerance is then shown
  // unscaled.
  if (ZYNDrwPropertiesServices::GetToleranceDisplayFactor(object, factor, main) == S_FALSE) factor = 1.0;
  return BoundedFactor(factor);
}

// MKS is the common step between the two units, so one pair of toolbox calls serves every row of
// the unit table below.
double Convert(int from, int to, double value) {
  return ZYNDfuFrameToolbox::ConvertMKSToUnit(to, ZYNDfuFrameToolbox::ConvertUnitToMKS(from, value));
}

// Applies the numerical-display description of that name to a tolerance
// value, to the model (toModel) or to the display.
void ApplyNumericalDisplay(const ZYNUnicodeString& name, double& value, bool toModel) {
  // Starts null because GetDescription can fail without writing its output. Its result is not
  // checked; an empty description is what signals the failure.
  ZYNDrwDescription* raw = nullptr;
  ZYNDrwPropertiesServices::GetDescription(kNumericalDisplaySection, name, &raw);
  Description description(raw);
  // Without a description the value stays as it is. That includes a standard that offers only
  // ZYNIDibStandardContent, because GetDescription reads descriptions through
  // ZYNIAnnotationStandard alone.
  if (!description) return;
  const double factor = ReadDouble(description.get(), kFactorKey, 0.0);
  // Zero is also the default for a missing factor key, and it could not be divided by in the
  // display direction.
  if (factor == 0.0) return;
  // Display units by base unit; millimetres, degrees and others are the
  // model's.
  static constexpr struct {
    int base, model, display;
  } units[] = {{kBaseInch, ZYNDfuMillimetre, ZYNDfuInch},
               {kBaseRadian, ZYNDfuDegree, ZYNDfuRadian},
               {kBaseGrade, ZYNDfuDegree, ZYNDfuGrade}};
  const int base = ReadInteger(description.get(), kBaseUnitKey, 0);
  // The factor counts base units in one displayed unit. With an inch base and factor 12, a model
  // value of 304.8 mm becomes 304.8 / 12 = 25.4 and then 1 after the conversion to inches; back
  // again, 1 * 12 = 12 inches gives 304.8 mm.
  value = toModel ? value * factor : value / factor;
  // A base unit that is not in the table gets the factor only, with no unit conversion.
  for (const auto& u : units)
    if (u.base == base) value = toModel ? Convert(u.display, u.model, value) : Convert(u.model, u.display, value);
}

// The text of a field: blanks, then as many characters of the text.
void Fill(wchar_t (&field)[kFieldLength], const std::wstring& text) {
  // The field has no terminating null, and characters after the fourth are dropped, so callers
  // check the length first. A two-character text such as "H7" becomes "H7" followed by two blanks.
  for (int i = 0; i < kFieldLength; ++i)
    field[i] = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : L' ';
}

// Copies UTF-16 units one by one without joining surrogate pairs, so the result has as many
// elements as the source has units.
std::wstring Wide(const ZYNUnicodeString& text) {
  std::wstring out;
  for (char16_t c : text.u16()) out += static_cast<wchar_t>(c);
  return out;
}

// The identifier text of the current view's standard; empty without one.
std::wstring CurrentStandardText() {
  ZYNIDrwStandard* raw = nullptr;
  ZYNDrwStdServices::GetStandardFromCurrentView(&raw);
  ZYNIDrwStandard_var standard;
  standard.Attach(raw);
  if (!standard) return {};
  wchar_t* text = nullptr;
  standard->GetIdentifierText(text);
  // Takes ownership of the buffer, which is released with delete[] on return, after the returned
  // string has copied it.
  std::unique_ptr<wchar_t[]> owned(text);
  return text ? std::wstring(text) : std::wstring();
}

}  // namespace

// Finds the names in one of two places: directly on an object that carries dimension properties,
// otherwise on the tolerance and first numerical format of the dimension's main or dual value
// part.
HRESULT ZYNDrwPropertiesServices::GetDescriptionNames(ZYNBaseUnknown* object, ZYNUnicodeString& numericalDisplayName,
                                                      ZYNUnicodeString& toleranceName, unsigned char main) {
  if (!object) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (ZYNIDrwDimensionProperties_var properties(object); properties) {
    ZYNUnicodeString mainTolerance, dualTolerance, mainDisplay, dualDisplay;
    // Both pairs are read into locals before an output is assigned, so a failure here leaves the
    // caller's names untouched.
    if (FAILED(properties->GetToleranceNames(mainTolerance, dualTolerance)) ||
        FAILED(properties->GetNumericalDisplayNames(mainDisplay, dualDisplay))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    toleranceName = main ? mainTolerance : dualTolerance;
    numericalDisplayName = main ? mainDisplay : dualDisplay;
    return S_OK;
  }
  ZYNIDrwDimValueComponent_var part = ValuePartOf(object, main);
  if (!part) return E_UNEXPECTED;
  ZYNBaseUnknown_var toleranceObject;
  part->GetTolerance(toleranceObject);
  ZYNIDrwDimTolerance_var tolerance(toleranceObject.get());
  // A part without a tolerance is not an error: the call succeeds with neither name written.
  // Callers in this code pass fresh strings and so continue with empty names.
  if (!tolerance) return S_OK;
  tolerance->GetDescriptionName(toleranceName);
  ZYNIDrwDimNumericalFormat_var format = FirstFormatOf(part);
  if (!format) return E_UNEXPECTED;
  if (FAILED(format->GetDescriptionName(numericalDisplayName))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Callers must tell three results apart: S_OK with a factor to apply, S_FALSE with no separate
// factor, and a failure. The factor is not set on the early failures, so callers should initialise
// it.
HRESULT ZYNDrwPropertiesServices::GetToleranceDisplayFactor(ZYNBaseUnknown* object, double& factor,
                                                            unsigned char main) {
  ZYNUnicodeString numericalDisplayName, toleranceName;
  if (FAILED(GetDescriptionNames(object, numericalDisplayName, toleranceName, main))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var standard = CurrentAnnotationStandard();
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The standard is asked for this interface first, and ZYNIDibStandardContent is used only when
  // it is not supported.
  if (ZYNIAnnotationStandard_var older(standard.get()); older) {
    Description tolerance(older->GetDescription(kToleranceSection, toleranceName));
    Description numericalDisplay(older->GetDescription(kNumericalDisplaySection, numericalDisplayName));
    // Both descriptions are needed to work out the factor, so one missing description fails the
    // call.
    if (!tolerance || !numericalDisplay) return E_FAIL;
    return ZYNAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(numericalDisplay.get(), tolerance.get(),
                                                                             factor);
  }
  if (ZYNIDibStandardContent_var content(standard.get()); content) {
    ZYNDibStdDescriptionRecordPtr tolerance, numericalDisplay;
    content->GetToleranceDescription(toleranceName, tolerance);
    content->GetNumericalDisplayDescription(numericalDisplayName, numericalDisplay);
    // Set before the test so that S_FALSE comes with a neutral factor. A tolerance factor of 1000
    // that meets the conditions below is returned with S_OK, while 1.0000005 lies within the gap
    // and gives 1.0 with S_FALSE.
    factor = 1.0;
    // Only a numerical tolerance of a one-field length display without text
    // has a factor of its own.
    if (tolerance && numericalDisplay && (tolerance->kind == 1 || tolerance->kind == 2) &&
        numericalDisplay->kind == 1 && numericalDisplay->fieldCount == 1 && numericalDisplay->displayText.IsNull() &&
        std::fabs(tolerance->factor - 1.0) > kUnitFactorGap) {
      factor = tolerance->factor;
      return S_OK;
    }
    return S_FALSE;
  }
  return E_FAIL;
}

HRESULT ZYNDrwPropertiesServices::ConvertDisplayToleranceToModel(ZYNBaseUnknown* object, double& value,
                                                                 unsigned char main) {
  // Undoes ConvertModelToDisplayTolerance in reverse order: the tolerance factor comes off first,
  // then the numerical display. A shown 250 with tolerance factor 1000 and a millimetre display of
  // factor 1 becomes 0.25. If the names cannot be read, DisplayFactor has met the same failure and
  // used 1.0, so the value is unchanged.
  value /= DisplayFactor(object, main);
  ZYNUnicodeString numericalDisplayName, toleranceName;
  if (FAILED(GetDescriptionNames(object, numericalDisplayName, toleranceName, main))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ApplyNumericalDisplay(numericalDisplayName, value, true);
  return S_OK;
}

HRESULT ZYNDrwPropertiesServices::ConvertModelToDisplayTolerance(ZYNBaseUnknown* object, double& value,
                                                                 unsigned char main) {
  ZYNUnicodeString numericalDisplayName, toleranceName;
  if (FAILED(GetDescriptionNames(object, numericalDisplayName, toleranceName, main))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The value is brought into the display unit before the tolerance factor scales it, the mirror
  // image of ConvertDisplayToleranceToModel.
  ApplyNumericalDisplay(numericalDisplayName, value, false);
  value *= DisplayFactor(object, main);
  return S_OK;
}

// Works in two stages: it finds the unit the value itself is displayed in, then moves to a smaller
// unit if the tolerance has its own display factor.
HRESULT ZYNDrwPropertiesServices::GetToleranceUnit(ZYNBaseUnknown* object, Unit& unit, unsigned char main) {
  double factor = 1.0;
  const HRESULT r = GetToleranceDisplayFactor(object, factor, main);
  if (FAILED(r)) {
    // With new dimensions activated, the original failure code is passed on without an assertion.
    if (ZYNNewDimActivation::IsNewDimActivated()) return r;
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNUnicodeString numericalDisplayName, toleranceName;
  if (FAILED(GetDescriptionNames(object, numericalDisplayName, toleranceName, main))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  int field = 1;
  int mode = 1;
  double precision = 0.001;
  // An object with dimension properties is also read as a style for its format; other objects
  // supply the same three settings through the first numerical format of their value part.
  if (ZYNIDrwDimensionProperties_var properties(object); properties) {
    if (FAILED(GetValueFormatParametersFromStyle(ZYNIDftStyle_var(object), main, field, mode, precision))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  } else {
    ZYNIDrwDimValueComponent_var part = ValuePartOf(object, main);
    if (!part) return E_UNEXPECTED;
    ZYNIDrwDimNumericalFormat_var format = FirstFormatOf(part);
    if (!format) return E_UNEXPECTED;
    if (FAILED(format->GetPrecision(precision)) || FAILED(format->GetPrecisionMode(mode)) ||
        FAILED(format->GetDisplayedFactorNumber(field))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  // GetFormatDisplayUnitFromNumDesc can return S_OK without writing the code, for example when the
  // record is not found, so it must start as no unit.
  int code = kNoUnit;
  if (FAILED(GetFormatDisplayUnitFromNumDesc(numericalDisplayName, mode, precision, field, code))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  Unit shown = ZYNDlgControl::Millimeter;
  // The code has no matching dialog unit, so the caller's unit is left unwritten.
  if (!DialogUnitOf(code, shown)) return S_FALSE;
  // No separate factor applies, so tolerances share the value's unit. Otherwise a value in metres
  // with tolerance factor 1000 ends up in millimetres.
  if (r == S_FALSE) {
    unit = shown;
    return S_OK;
  }
  return GetToleranceUnitFromBaseUnit(shown, factor, unit);
}

HRESULT ZYNDrwPropertiesServices::GetToleranceUnitFromBaseUnit(Unit base, double factor, Unit& unit) {
  // Assigned first so that the base unit is what the caller holds when S_FALSE reports that no
  // rule fits.
  unit = base;
  if (factor == 1.0) return S_OK;
  // This range test relies on the declaration order of the dialog units, so reordering or
  // inserting enumerators can change which bases reach the table.
  if (base < ZYNDlgControl::Meter || base > ZYNDlgControl::FeetInchDecimal) return S_FALSE;
  // Tolerances shown `factor` times the value's unit are in a smaller unit.
  static constexpr struct {
    Unit base;
    double factor;
    Unit unit;
  } rules[] = {
      {ZYNDlgControl::Meter, 100.0, ZYNDlgControl::Centimeter},
      {ZYNDlgControl::Meter, 1000.0, ZYNDlgControl::Millimeter},
      {ZYNDlgControl::Meter, 1000000.0, ZYNDlgControl::Micrometer},
      {ZYNDlgControl::Millimeter, 1000.0, ZYNDlgControl::Micrometer},
      {ZYNDlgControl::Centimeter, 10.0, ZYNDlgControl::Millimeter},
      {ZYNDlgControl::Centimeter, 10000.0, ZYNDlgControl::Micrometer},
      {ZYNDlgControl::Kilometer, 1000.0, ZYNDlgControl::Meter},
      {ZYNDlgControl::Kilometer, 100000.0, ZYNDlgControl::Centimeter},
      {ZYNDlgControl::Kilometer, 1000000.0, ZYNDlgControl::Millimeter},
      {ZYNDlgControl::Foot, 12.0, ZYNDlgControl::Inch},
      {ZYNDlgControl::FeetInchF64, 12.0, ZYNDlgControl::Inch},
      {ZYNDlgControl::FeetInchF16, 12.0, ZYNDlgControl::Inch},
      {ZYNDlgControl::FeetInchDecimal, 12.0, ZYNDlgControl::Inch},
  };
  for (const auto& rule : rules) {
    // Factors are compared exactly. Kilometer with 100000 gives Centimeter, but a factor slightly
    // off a listed one matches no rule and returns S_FALSE.
    if (rule.base == base && rule.factor == factor) {
      unit = rule.unit;
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT ZYNDrwPropertiesServices::GetValueFormatParametersFromStyle(const ZYNIDftStyle_var& style, unsigned char main,
                                                                    int& displayedFactorNumber, int& precisionMode,
                                                                    double& precision) {
  if (!style) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Main and dual values use the same setting names under different prefixes, so the reads below
  // serve both.
  const ZYNString prefix(main ? "ValueDisplayFormat.MainValue." : "ValueDisplayFormat.DualValue.");
  ZYNUnicodeString mode;
  if (FAILED(style->GetTextValue(prefix + "PrecisionMode", 1, mode))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The style stores the mode as text, while the unit lookup expects 1 for decimal and 2 for
  // fractional. Other texts are refused instead of being given a default.
  if (mode == ZYNUnicodeString("Decimal")) {
    precisionMode = 1;
  } else if (mode == ZYNUnicodeString("Fractional")) {
    precisionMode = 2;
  } else {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The outputs are written one after another, so on failure some may already be changed;
  // GetToleranceUnit returns at once and does not use them.
  if (FAILED(style->GetRealValue(prefix + "Precision", 1, precision)) ||
      FAILED(style->GetIntegerValue(prefix + "DisplayedFactorNumber", 1, displayedFactorNumber))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Returns 0 when there is no name, no standard or no description, so callers cannot tell these
// cases apart.
int ZYNDrwPropertiesServices::GetToleranceFormatFromLabel(const ZYNUnicodeString& name) {
  if (name.IsNull()) return 0;
  ZYNBaseUnknown_var standard = CurrentAnnotationStandard();
  if (!standard) return 0;
  if (ZYNIAnnotationStandard_var older(standard.get()); older) {
    Description d(older->GetDescription(kToleranceSection, name));
    return d ? ReadInteger(d.get(), kToleranceFormatKey, 0) : 0;
  }
  if (ZYNIDibStandardContent_var content(standard.get()); content) {
    ZYNDibStdDescriptionRecordPtr record;
    content->GetToleranceDescription(name, record);
    // The record's kind shares the numbering of the format key read above, since
    // GetToleranceTypeFromLabel treats both alike.
    return record ? record->kind : 0;
  }
  return 0;
}

int ZYNDrwPropertiesServices::GetToleranceTypeFromLabel(const ZYNUnicodeString& name) {
  const int format = GetToleranceFormatFromLabel(name);
  // Groups the formats into two types: format 3 gives type 1, format 6 gives type 2, and 0 or 8
  // gives 0.
  if (format >= 1 && format <= 4) return 1;
  if (format >= 5 && format <= 7) return 2;
  return 0;
}

HRESULT ZYNDrwPropertiesServices::GetToleranceNumFromAlpha(double value, ZYNUnicodeString alpha, double& upper,
                                                           double& lower) {
  // A longer text is refused because Fill would silently cut it to its first four characters and a
  // different tolerance could be looked up. The limits are not written in this case.
  if (alpha.GetLengthInChar() > kFieldLength) return E_INVALIDARG;
  // Both texts are measured before anything is copied into their fields.
  const std::wstring standardText = CurrentStandardText();
  if (standardText.size() > static_cast<std::size_t>(kFieldLength)) return E_INVALIDARG;
  wchar_t alphaField[kFieldLength];
  wchar_t standardField[kFieldLength];
  Fill(alphaField, Wide(alpha));
  Fill(standardField, standardText);
  // Cleared before the conversion so that the caller's old limits are not what ConvertTolerance
  // starts from.
  upper = lower = 0.0;
  return ZYNDrwToleranceServices::ConvertTolerance(value, alphaField, standardField, upper, lower);
}

HRESULT ZYNDrwPropertiesServices::GetCUMLTextReference(int& reference) {
  ZYNBaseUnknown_var standard = CurrentAnnotationStandard();
  ZYNIAnnotationStandard_var older(standard.get());
  // Only ZYNIAnnotationStandard can read this parameter, so a standard without it fails and leaves
  // the reference alone.
  if (!older) return E_FAIL;
  ZYNDrwStdParameterDescriptor descriptor = kCumulatedTextReference;
  // Starts from the caller's value, so a successful read that writes nothing hands the same
  // reference back.
  int read = reference;
  int work = 0;
  // A failed read is a failure: the reference stays as it was.
  if (FAILED(older->ReadParameter(&descriptor, &read, &work, 0))) return E_FAIL;
  reference = read;
  return S_OK;
}
