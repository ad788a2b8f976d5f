#include "ZYNDrwStdServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "ZYNDfuFrameToolbox.h"
#include "ZYNDrwFontList.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDftAnnDataFromStd.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"

namespace {

// Read once at load: the standard itself then serves as its annotation
// standard, whatever it refers to.
const bool g_forceStandardContent = ZYNGetEnv("ZYN_Force_Use_ZYNIDibStandardContent") != nullptr;

// Kinds of standard objects that hold their annotation content themselves.
constexpr const char* kSelfAnnotatedKinds[] = {"PCCMemDIFStandardRep", "DifStandard"};

constexpr const char* kBuiltInFont = "SSS1";
constexpr double kBuiltInFontSize = 3.5;
constexpr double kBuiltInFontSizes[] = {0.25, 0.35, 0.5, 0.7, 1, 1.4, 2,  2.24, 2.5, 3.15,
                                        3.5,  4.5,  5,   6.3, 7, 9,   10, 14,   20};
// Sizes at or below this are not offered as text sizes.
constexpr double kSmallestFontSize = 0.2;
// Description names are compared at this width, blank-padded.
constexpr int kDescriptionWidth = 16;
// A parameter claiming more values than this is treated as unusable rather
// than read into buffers of that size.
constexpr int kMaxParameterValues = 1 << 16;
// The digits frame sizes are rounded to.
constexpr int kFrameSizeDigits = 3;
// The standard's fixed-size frame types are 51 to 71, reported as 1 to 21.
constexpr int kFixedFrameTypeBase = 50;
constexpr int kFixedFrameTypes = 21;
constexpr int kFrameLengths = 4;

ZYNUnicodeString Padded(ZYNUnicodeString name) {
  name.Resize(kDescriptionWidth, u' ');
  return name;
}

// The number of values of a key when its description gives the type code and
// an accepted count (exactly one, or at least one); 0 otherwise.
int UsableCount(ZYNIDrwStandard* standard, const char* key, int typeCode, bool single) {
  if (!standard || !key) return 0;
  int type = 0;
  int count = 0;
  if (FAILED(standard->GetDescription(key, type, count)) || type != typeCode) return 0;
  if (single) return count == 1 ? 1 : 0;
  return count >= 1 && count <= kMaxParameterValues ? count : 0;
}

// The single text of a key, empty when it is not usable.
ZYNUnicodeString ReadSingleText(ZYNIDrwStandard* standard, const char* key) {
  ZYNUnicodeString text;
  if (UsableCount(standard, key, ZYNDrwStdParameterText, true) && FAILED(standard->GetTextValue(key, 1, text)))
    text = ZYNUnicodeString();
  return text;
}

// Every text of a key (values the platform does not fill stay empty).
std::vector<ZYNUnicodeString> ReadTexts(ZYNIDrwStandard* standard, const char* key) {
  int n = UsableCount(standard, key, ZYNDrwStdParameterText, false);
  std::vector<ZYNUnicodeString> texts(static_cast<std::size_t>(n));
  if (n == 0) return texts;
  std::vector<ZYNUnicodeString*> pointers;
  pointers.reserve(texts.size());
  for (ZYNUnicodeString& t : texts) pointers.push_back(&t);
  standard->GetTextValues(key, pointers.data(), 0);
  return texts;
}

// Every real of a key, each preset before the read.
std::vector<double> ReadReals(ZYNIDrwStandard* standard, const char* key, double preset) {
  int n = UsableCount(standard, key, ZYNDrwStdParameterReal, false);
  std::vector<double> values(static_cast<std::size_t>(n), preset);
  if (n) standard->GetRealValues(key, values.data(), 0);
  return values;
}

// The current view's standard, or a null handle.
ZYNIDrwStandard_var CurrentStandard() {
  ZYNIDrwStandard* raw = nullptr;
  ZYNDrwStdServices::GetStandardFromCurrentView(&raw);
  ZYNIDrwStandard_var standard;
  standard.Attach(raw);
  return standard;
}

ZYNBaseUnknown_var StandardOf(ZYNIDftElementWithStandard* element) {
  ZYNBaseUnknown* raw = nullptr;
  if (element) element->GetStandard(raw);
  ZYNBaseUnknown_var standard;
  standard.Attach(raw);
  return standard;
}

// The editor's working view, else its working annotation container, as an
// element governed by a standard.
ZYNIDftElementWithStandard_var WorkingElement(ZYNFrmEditor* editor) {
  ZYNIDftElementWithStandard_var element;
  void* raw = nullptr;
  ZYNQrlEditorToolbox::GetActiveWorkingView(editor, IID_ZYNIDftElementWithStandard, &raw);
  element.Attach(static_cast<ZYNIDftElementWithStandard*>(raw));
  if (!element) {
    raw = nullptr;
    ZYNQrlEditorToolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNIDftElementWithStandard, &raw, false);
    element.Attach(static_cast<ZYNIDftElementWithStandard*>(raw));
  }
  return element;
}

// The two description sections: what they are called, how their entries'
// kinds answer a requested kind, and which key restricts them.
struct DescriptionSection {
  const char* name;
  int presetKind;       // the kind of an entry whose value cannot be read
  const char* kindKey;  // where an entry's record holds its kind
  const char* allowedKey;
  HRESULT (ZYNIDibStandardContent::*records)(ZYNDibStdDescriptionList&);
  bool (*matches)(int kind, int requested);
};

bool NumDispMatches(int kind, int requested) {
  return (kind == 1 || kind == 2) && (requested == ZYNDrwStdServices::AllNumDisp || requested == kind);
}

bool TolerMatches(int kind, int requested) {
  if (kind == 0) return true;
  if (kind >= 1 && kind <= 4)
    return requested == ZYNDrwStdServices::AllToler || requested == ZYNDrwStdServices::NumericalToler;
  if (kind >= 5 && kind <= 7)
    return requested == ZYNDrwStdServices::AllToler || requested == ZYNDrwStdServices::AlphanumericalToler;
  return false;
}

const DescriptionSection kNumDispSection = {
    "NUMERICAL_DISPLAY", 3, "FTYFOR", "General.AllowedNumericalFormats", &ZYNIDibStandardContent::GetNumericalDisplays,
    &NumDispMatches};
const DescriptionSection kTolerSection = {
    "TOLERANCE",  0, "TolType", "General.AllowedToleranceFormats", &ZYNIDibStandardContent::GetTolerances,
    &TolerMatches};

// The names of the annotation standard's descriptions whose kind answers the
// request: an older annotation standard's section, else the newer content.
ZYNListValZYNUnicodeString Candidates(const DescriptionSection& section, int requested) {
  ZYNListValZYNUnicodeString candidates;
  ZYNBaseUnknown_var annotationStandard;
  {
    ZYNBaseUnknown* raw = nullptr;
    ZYNDrwStdServices::GetAnnotStdFromEditor(&raw);
    annotationStandard.Attach(raw);
  }
  if (!annotationStandard) return candidates;
  if (ZYNIAnnotationStandard_var old(annotationStandard.get()); old) {
    // A standard holds a few dozen descriptions; a claimed count beyond any
    // real one is read no further than that, not looped over for minutes.
    constexpr int kMostEntries = 4096;
    const int count = std::min(old->GetNumberOfEntries(section.name), kMostEntries);
    for (int i = 0; i < count; ++i) {
      int position = i + 1;
      int kind = section.presetKind;
      {
        ZYNDrwDescription* entry = old->GetEntry(section.name, position);
        if (!entry) continue;
        if (const ZYNDrwSTDValue* value = entry->GetValue(section.kindKey)) value->AsInteger(kind);
        entry->Release();
      }
      if (!section.matches(kind, requested)) continue;
      // A section claiming more entries than it names gives no name there.
      ZYNUnicodeString name;
      if (SUCCEEDED(old->GetEntryName(section.name, position, name))) candidates.Append(name);
    }
  } else if (ZYNIDibStandardContent_var content(annotationStandard.get()); content) {
    ZYNDibStdDescriptionList records;
    (content.get()->*section.records)(records);
    for (const auto& record : records)
      if (record && section.matches(record->kind, requested)) candidates.Append(record->name);
  }
  return candidates;
}

// The candidates the current standard allows, in its order; all candidates
// when it allows none of them.
ZYNListValZYNUnicodeString DescriptionList(const DescriptionSection& section, int requested) {
  ZYNListValZYNUnicodeString candidates = Candidates(section, requested);
  ZYNListValZYNUnicodeString result;
  ZYNIDrwStandard_var standard = CurrentStandard();
  for (const ZYNUnicodeString& allowed : ReadTexts(standard, section.allowedKey)) {
    if (allowed.IsNull()) continue;
    ZYNUnicodeString name = Padded(allowed);
    if (candidates.Locate(name)) result.Append(name);
  }
  return result.Size() ? result : candidates;
}

}  // namespace

HRESULT ZYNDrwStdServices::GetStandardFromCurrentView(ZYNIDrwStandard** out) {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDftElementWithStandard_var element = WorkingElement(editor);
  if (!element) return E_FAIL;
  ZYNBaseUnknown_var standard = StandardOf(element);
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDrwStandard_var drwStandard(standard.get());
  if (!drwStandard) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  *out = drwStandard.Detach();
  return S_OK;
}

HRESULT ZYNDrwStdServices::GetAnnotStdFromEditor(ZYNBaseUnknown** out) {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  ZYNIDftStyleManager_var styleManager(CurrentStandard().get());
  if (!styleManager) return S_FALSE;
  ZYNIDrwStandard_var standard = ZYNQRL_QUERY(ZYNIDrwStandard, styleManager.get());
  styleManager = NULL_var;
  if (!standard) return E_UNEXPECTED;

  bool selfAnnotated = g_forceStandardContent;
  ZYNBaseUnknown* impl = standard->GetImpl();
  for (const char* kind : kSelfAnnotatedKinds) selfAnnotated = selfAnnotated || (impl && impl->IsAKindOf(kind));
  if (selfAnnotated) {
    standard->QueryInterface(IID_ZYNBaseUnknown, reinterpret_cast<void**>(out));
  } else {
    ZYNBaseUnknown* referred = nullptr;
    standard->GetAnnotationStandard(referred);
    *out = referred;
  }
  return *out ? S_OK : S_FALSE;
}

HRESULT
ZYNDrwStdServices::GetStyleManagerFromCurrentView(ZYNIDftStyleManager** out) {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  if (!ZYNFrmEditor::GetCurrentEditor()) return E_UNEXPECTED;
  ZYNIDftStyleManager_var styleManager(CurrentStandard().get());
  *out = styleManager.Detach();
  return *out ? S_OK : E_FAIL;
}

HRESULT
ZYNDrwStdServices::GetStyleManagerFromEditor(ZYNIDftStyleManager** out) {
  if (!out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  ZYNIDrwStandard* raw = nullptr;
  HRESULT hr = GetStandardFromCurrentView(&raw);
  ZYNIDrwStandard_var standard;
  standard.Attach(raw);
  if (!standard) return hr;
  ZYNIDftStyleManager_var styleManager(standard.get());
  *out = styleManager.Detach();
  return *out ? S_OK : E_FAIL;
}

ZYNUnicodeString ZYNDrwStdServices::GetStdFontName(const ZYNListValZYNUnicodeString& allowed,
                                                   ZYNIDftElementWithStandard* element) {
  ZYNUnicodeString name(kBuiltInFont);
  if (ZYNDrwFontList* fonts = ZYNDrwFontList::sGetDrwFontList())
    name = fonts->ShortName(fonts->GetDrwDefaultFontName());
  if (allowed.Size() == 0) return name;

  ZYNIDrwStandard_var standard = element ? ZYNIDrwStandard_var(StandardOf(element).get()) : CurrentStandard();
  ZYNUnicodeString fromStandard = ReadSingleText(standard, "General.DefaultTextFont");
  if (!fromStandard.IsNull()) name = fromStandard;
  return allowed.Locate(name) ? name : allowed[1];
}

ZYNListValZYNUnicodeString ZYNDrwStdServices::GetStdFontNameList() {
  ZYNListValZYNUnicodeString installed;
  if (ZYNDrwFontList* fonts = ZYNDrwFontList::sGetDrwFontList()) installed = fonts->ShortNameList();
  if (!ZYNFrmEditor::GetCurrentEditor()) return installed;
  ZYNIDrwStandard_var standard = CurrentStandard();
  if (!standard) return installed;

  ZYNListValZYNUnicodeString result;
  for (const ZYNUnicodeString& name : ReadTexts(standard, "General.AllowedTextFonts"))
    if (!name.IsNull() && installed.Locate(name)) result.Append(name);
  return result.Size() ? result : installed;
}

double ZYNDrwStdServices::GetStdFontSize(const ZYNRawColldouble& allowed) {
  if (allowed.Size() == 0) return kBuiltInFontSize;
  double size = kBuiltInFontSize;
  ZYNIDrwStandard_var standard = CurrentStandard();
  const char* key = "General.DefaultTextFontSize";
  if (UsableCount(standard, key, ZYNDrwStdParameterReal, true)) {
    double read = size;
    if (SUCCEEDED(standard->GetRealValues(key, &read, 0))) size = read;
  }
  return allowed.Locate(size) ? size : allowed[1];
}

ZYNRawColldouble ZYNDrwStdServices::GetStdFontSizeList() {
  ZYNRawColldouble builtIn;
  for (double size : kBuiltInFontSizes) builtIn.Append(size);
  if (!ZYNFrmEditor::GetCurrentEditor()) return builtIn;
  ZYNIDrwStandard_var standard = CurrentStandard();
  if (!standard) return builtIn;

  ZYNRawColldouble result;
  for (double size : ReadReals(standard, "General.AllowedTextFontSizes", kBuiltInFontSize))
    if (size > kSmallestFontSize) result.Append(size);
  return result.Size() ? result : builtIn;
}

ZYNUnicodeString ZYNDrwStdServices::GetStdNumDispDescr(const ZYNListValZYNUnicodeString& names, NumDispType kind) {
  bool builtIn = true;
  return GetStdNumDispDescr(names, kind, builtIn);
}

ZYNUnicodeString ZYNDrwStdServices::GetStdNumDispDescr(const ZYNListValZYNUnicodeString& names, NumDispType kind,
                                                       bool& builtIn) {
  bool angle = kind == AngleNumDisp;
  const ZYNUnicodeString builtInName(angle ? "ANGLEDMS        " : "NUM,DIMM        ");
  ZYNUnicodeString result = builtInName;
  builtIn = true;
  if (names.Size() == 0) return result;

  ZYNIDrwStandard_var standard = CurrentStandard();
  ZYNUnicodeString fromStandard =
      ReadSingleText(standard, angle ? "General.DefaultNumericalFormatAngle" : "General.DefaultNumericalFormatLength");
  if (!fromStandard.IsNull()) {
    result = fromStandard;
    builtIn = false;
  }
  result = Padded(result);
  // The flag tells whether the standard had a default, even one not offered.
  return names.Locate(result) ? result : builtInName;
}

ZYNUnicodeString ZYNDrwStdServices::GetStdTolerDescr(const ZYNListValZYNUnicodeString& names, TolerType kind) {
  const char* builtInText = "";
  const char* key = "General.DefaultToleranceFormat";
  if (kind == NumericalToler) {
    builtInText = "TOL_NUM2        ";
    key = "General.DefaultNumericalToleranceFormat";
  } else if (kind == AlphanumericalToler) {
    builtInText = "TOL_ALP1        ";
    key = "General.DefaultAlphanumericalToleranceFormat";
  }
  const ZYNUnicodeString builtInName(builtInText);
  ZYNUnicodeString result = builtInName;
  if (names.Size() == 0) return result;

  ZYNIDrwStandard_var standard = CurrentStandard();
  ZYNUnicodeString fromStandard = ReadSingleText(standard, key);
  if (!fromStandard.IsNull()) result = fromStandard;
  if (result.IsNull()) return result;
  result = Padded(result);
  return names.Locate(result) ? result : builtInName;
}

ZYNListValZYNUnicodeString ZYNDrwStdServices::GetStdNumDispDescrList(NumDispType kind) {
  return DescriptionList(kNumDispSection, kind);
}

ZYNListValZYNUnicodeString ZYNDrwStdServices::GetStdTolerDescrList(TolerType kind) {
  return DescriptionList(kTolerSection, kind);
}

ZYNListValZYNUnicodeString ZYNDrwStdServices::GetToleranceList(ZYNIDrwStandard* standard, const char* key,
                                                               int& defaultPosition) {
  defaultPosition = 0;
  ZYNListValZYNUnicodeString result;
  if (!standard || !key) return result;
  std::vector<ZYNUnicodeString> values = ReadTexts(standard, key);
  if (values.empty()) return result;
  // The last value names the default; the others are the list, up to the
  // first empty one.
  for (std::size_t i = 0; i + 1 < values.size() && !values[i].IsNull(); ++i) result.Append(values[i]);
  defaultPosition = result.Locate(values.back());
  return result;
}

ZYNListValZYNUnicodeString ZYNDrwStdServices::GetStdToleranceList(const TolerType& kind, int& defaultPosition) {
  defaultPosition = 0;
  ZYNListValZYNUnicodeString result;
  ZYNIDrwStandard_var standard = CurrentStandard();
  if (!standard) return result;
  static constexpr struct {
    TolerType kind;
    const char* key;
  } lists[] = {
      {NumericalToler, "General.ToleranceValue.NumericalToleranceValues"},
      {AlphanumericalToler, "General.ToleranceValue.AlphanumericalToleranceValues"},
      {BiAlphanumericalToler, "General.ToleranceValue.BiAlphanumericalToleranceValues"},
      {MultipleToler, "General.ToleranceValue.MultipleToleranceValues"},
  };
  // Each list sets the position within itself: for all kinds the last list's
  // position is what is left.
  for (const auto& list : lists)
    if (kind == AllToler || kind == list.kind) result.Append(GetToleranceList(standard, list.key, defaultPosition));
  return result;
}

double ZYNDrwStdServices::GetPrecisionValue(double value, int digits) {
  double scale = std::pow(10.0, digits);
  double x = value * scale;
  if (!std::isfinite(x) || scale == 0) return value;
  // Kept in doubles: a scaled value beyond 32 bits keeps its magnitude. The
  // upper neighbour is f + 1 whatever the sign, so that negative values
  // round to the nearest as positive ones do, a half going up.
  double f = std::floor(x);
  double c = value == 0 ? f : f + 1;
  return (std::fabs(x - c) > std::fabs(x - f) ? f : c) / scale;
}

HRESULT
ZYNDrwStdServices::GetStdFixedFrameList(ZYNListValZYNUnicodeString& names, ZYNRawCollint& types,
                                        ZYNListValZYNUnicodeString& sizeTexts) {
  names.RemoveAll();
  types.RemoveAll();
  sizeTexts.RemoveAll();
  ZYNIDftAnnDataFromStd_var data(CurrentStandard().get());
  if (!data) return S_OK;
  if (FAILED(data->GetFixedSizeFrameNames(names))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (int i = names.Size(); i >= 1; --i) {
    int type = 0;
    if (FAILED(data->GetFrameType(names[i], type))) {
      ZYNQRL_ASSERT_FALSE();
      names.RemovePosition(i);
    } else if (type <= kFixedFrameTypeBase) {
      names.RemovePosition(i);
    }
  }
  const int n = names.Size();
  if (n == 0) return S_OK;

  using Sizes = std::array<double, kFrameLengths>;
  std::vector<Sizes> sizes(static_cast<std::size_t>(n), Sizes{});
  for (int i = 0; i < n; ++i) types.Append(0);
  ZYNDfuUnit unit = ZYNDfuFrameToolbox::GetLengthUnit(1, true);
  for (int i = 1; i <= n; ++i) {
    int type = 0;
    int value = 0;
    double lengths[kFrameLengths] = {};
    double extra[2] = {};
    if (FAILED(data->GetFrameDescription(names[i], type, value, lengths, extra))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    lengths[2] *= 2;  // the standard stores half of the third length
    Sizes& s = sizes[static_cast<std::size_t>(i - 1)];
    for (int k = 0; k < kFrameLengths; ++k)
      s[static_cast<std::size_t>(k)] =
          GetPrecisionValue(ZYNDfuFrameToolbox::ConvertMKSToUnit(
                                unit, ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, lengths[k])),
                            kFrameSizeDigits);
    int t = type - kFixedFrameTypeBase;
    if (t < 1 || t > kFixedFrameTypes) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    types[i] = t;
  }

  auto known = [](int t) { return t >= 1 && t <= kFixedFrameTypes; };
  // Which of the four sizes differ among the frames of each type.
  std::array<std::array<bool, kFrameLengths>, kFixedFrameTypes> differs{};
  for (int i = 1; i <= n; ++i) {
    int t = types[i];
    if (!known(t)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (types.Locate(t) != i) continue;  // only the first frame of its type compares
    for (int j = i + 1; j <= n; ++j) {
      if (types[j] != t) continue;
      for (std::size_t k = 0; k < kFrameLengths; ++k)
        if (sizes[static_cast<std::size_t>(i - 1)][k] != sizes[static_cast<std::size_t>(j - 1)][k])
          differs[static_cast<std::size_t>(t - 1)][k] = true;
    }
  }

  for (int i = 1; i <= n; ++i) {
    int t = types[i];
    ZYNUnicodeString text;
    if (!known(t)) {
      ZYNQRL_ASSERT_FALSE();
    } else {
      for (std::size_t k = 0; k < kFrameLengths; ++k) {
        if (!differs[static_cast<std::size_t>(t - 1)][k]) continue;
        ZYNUnicodeString size;
        size.BuildFromNum(sizes[static_cast<std::size_t>(i - 1)][k], "%g");
        if (!size.IsNull()) text.Append(size).Append(ZYNUnicodeString(" "));
      }
    }
    sizeTexts.Append(text);
  }

  if (names.Size() != types.Size() || names.Size() != sizeTexts.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}
