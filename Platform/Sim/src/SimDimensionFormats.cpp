/*
 * Answers reads of a dimension's formats, tolerances and style values from stored data, and builds
 * the objects that hold them. Getters hand back a configurable result code and leave their outputs
 * alone when it is a failure. SetMainPart and SetDualPart hang a new part under the dimension's
 * value, where ValueComponentFacet then serves its tolerance and formats. Style and format lookups
 * also log what was asked for.
 */
#include "SimDimensionFormats.h"

#include "SimDimensions.h"

namespace sim::dims {

namespace {
// The stored answer is returned unchanged, so a success code other than S_OK still delivers the
// value and reaches the caller.
template <class T>
HRESULT Read(HRESULT answer, const T& value, T& out) {
  if (FAILED(answer)) return answer;
  out = value;
  return answer;
}

template <class T>
HRESULT ReadKey(const StyleFacet& style, const std::map<std::string, T>& values, const ZYNString& key, T& out) {
  // A key marked as failing wins over a stored value. It ends in E_FAIL like an absent key, and
  // both leave the output untouched.
  if (style.failing.count(key)) return E_FAIL;
  auto found = values.find(key);
  if (found == values.end()) return E_FAIL;
  out = found->second;
  return S_OK;
}

// The member pointer picks the main or dual slot, so both share this code. A dimension without a
// value facet gives null and stays unchanged. Otherwise the slot's old part is replaced, and the
// slot keeps the returned part alive.
Object* SetPart(Object& dimension, const PartFormat& format, Ref<Object> ValueFacet::*slot) {
  auto* d = dimension.Get<DimensionFacet>();
  if (!d || !d->value) return nullptr;
  auto* value = d->value->Get<ValueFacet>();
  if (!value) return nullptr;
  Ref<Object> part = Object::Make("DrwDimValueComponent");
  auto* component = part->Add<ValueComponentFacet>();
  // Without a tolerance the reference stays null, and GetTolerance then answers E_FAIL.
  if (format.tolerance) {
    component->tolerance = Object::Make("DrwDimTolerance");
    component->tolerance->Add<ToleranceFacet>()->name = *format.tolerance;
  }
  Ref<Object> numerical = Object::Make("DrwDimNumericalFormat");
  auto* f = numerical->Add<NumericalFormatFacet>();
  f->name = format.numericalDisplay;
  f->precision = format.precision;
  f->precisionMode = format.precisionMode;
  f->displayedFactorNumber = format.displayedFactorNumber;
  component->formats.push_back(numerical);
  (value->*slot) = part;
  return part.get();
}
}  // namespace

HRESULT ValueComponentFacet::GetTolerance(ZYNBaseUnknown_var& out) { return DimensionFacet::Give(tolerance, out); }

HRESULT ValueComponentFacet::GetNumericalFormat(ZYNBaseUnknown_var& out, int index) {
  // The index is logged before it is checked, so out-of-range requests show up too.
  formatIndexes.push_back(index);
  out = nullptr;
  // Indexes start at 1: with two formats, 1 and 2 are valid, 2 reads formats[1], and 0 and 3 fail
  // with a null output.
  if (index < 1 || index > static_cast<int>(formats.size())) return E_FAIL;
  return DimensionFacet::Give(formats[static_cast<std::size_t>(index - 1)], out);
}

HRESULT ToleranceFacet::GetDescriptionName(ZYNUnicodeString& out) { return Read(answer, ZYNUnicodeString(name), out); }

HRESULT NumericalFormatFacet::GetDescriptionName(ZYNUnicodeString& out) {
  return Read(nameAnswer, ZYNUnicodeString(name), out);
}
HRESULT NumericalFormatFacet::GetPrecision(double& out) { return Read(precisionAnswer, precision, out); }
HRESULT NumericalFormatFacet::GetPrecisionMode(int& out) { return Read(modeAnswer, precisionMode, out); }
HRESULT NumericalFormatFacet::GetDisplayedFactorNumber(int& out) {
  return Read(factorAnswer, displayedFactorNumber, out);
}

HRESULT DimensionPropertiesFacet::GetToleranceNames(ZYNUnicodeString& main, ZYNUnicodeString& dual) {
  // The two names are delivered together or not at all.
  if (FAILED(toleranceAnswer)) return toleranceAnswer;
  main = ZYNUnicodeString(mainTolerance);
  dual = ZYNUnicodeString(dualTolerance);
  return S_OK;
}
HRESULT DimensionPropertiesFacet::GetNumericalDisplayNames(ZYNUnicodeString& main, ZYNUnicodeString& dual) {
  if (FAILED(numericalDisplayAnswer)) return numericalDisplayAnswer;
  main = ZYNUnicodeString(mainNumericalDisplay);
  dual = ZYNUnicodeString(dualNumericalDisplay);
  return S_OK;
}

HRESULT StyleFacet::GetTextValue(const ZYNString& key, int flag, ZYNUnicodeString& value) {
  // Logged before the lookup, so failed reads count as well. The flag is only recorded and has no
  // effect on the result.
  reads.emplace_back(key, flag);
  std::string text;
  HRESULT hr = ReadKey(*this, texts, key, text);
  if (SUCCEEDED(hr)) value = ZYNUnicodeString(text);
  return hr;
}
HRESULT StyleFacet::GetRealValue(const ZYNString& key, int flag, double& value) {
  reads.emplace_back(key, flag);
  return ReadKey(*this, reals, key, value);
}
HRESULT StyleFacet::GetIntegerValue(const ZYNString& key, int flag, int& value) {
  reads.emplace_back(key, flag);
  return ReadKey(*this, integers, key, value);
}

HRESULT ChamferFacet::GetRepresentation(int& out) { return Read(answer, representation, out); }

Object* SetMainPart(Object& dimension, const PartFormat& format) {
  return SetPart(dimension, format, &ValueFacet::mainPart);
}
Object* SetDualPart(Object& dimension, const PartFormat& format) {
  return SetPart(dimension, format, &ValueFacet::dualPart);
}

// All four arguments are strings, so the compiler can't catch a swap: the main pair comes first,
// and the display name precedes the tolerance in each pair.
Ref<Object> NewDimensionStyle(const std::string& mainNumericalDisplay, const std::string& mainTolerance,
                              const std::string& dualNumericalDisplay, const std::string& dualTolerance) {
  Ref<Object> style = Object::Make("DrwDimStyle");
  auto* properties = style->Add<DimensionPropertiesFacet>();
  properties->mainNumericalDisplay = mainNumericalDisplay;
  properties->mainTolerance = mainTolerance;
  properties->dualNumericalDisplay = dualNumericalDisplay;
  properties->dualTolerance = dualTolerance;
  style->Add<StyleFacet>();
  return style;
}

// An existing chamfer facet is reused, so a second call just overwrites the representation. The
// type changes only if the dimension facet is already there.
ChamferFacet& MakeChamfer(Object& dimension, int representation) {
  if (auto* d = dimension.Get<DimensionFacet>()) d->type = 14;
  auto* chamfer = dimension.Get<ChamferFacet>();
  if (!chamfer) chamfer = dimension.Add<ChamferFacet>();
  chamfer->representation = representation;
  return *chamfer;
}

// Call this on a dimension that already has its facet and dimension line, such as one from
// NewDimension; only the linear facet is created on demand.
DimensionLineLinearFacet& MakeLinearLine(Object& dimension, bool twoParts) {
  auto* d = dimension.Get<DimensionFacet>();
  Object& line = *d->dimensionLine;
  auto* linear = line.Get<DimensionLineLinearFacet>();
  if (!linear) linear = line.Add<DimensionLineLinearFacet>();
  linear->twoParts = twoParts ? 1 : 0;
  return *linear;
}

}  // namespace sim::dims
