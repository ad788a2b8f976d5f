// Units and numerical display of property values.
#include <string>

#include "ZYNDfuFrameToolbox.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNDrwUnitTables.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDibStandardContent.h"
#include "ZYNQrlAssertion.h"
#include "ZYNSysLocale.h"

using namespace zyndrwunits;

namespace {

// What the unit services read of a numerical-display description.
struct NumericalDisplay {
  int fieldCount = 0;
  int baseUnit = 0;
  double factor = 0.0;
  double fieldFactors[3] = {0.0, 0.0, 0.0};
};

NumericalDisplay FromDescription(const ZYNDrwDescription* d) {
  NumericalDisplay n;
  n.fieldCount = ReadInteger(d, kFieldCountKey, n.fieldCount);
  n.baseUnit = ReadInteger(d, kBaseUnitKey, n.baseUnit);
  n.factor = ReadDouble(d, kFactorKey, n.factor);
  for (int i = 0; i < 3; ++i) n.fieldFactors[i] = ReadDouble(d, kFieldFactorKeys[i], n.fieldFactors[i]);
  return n;
}

NumericalDisplay FromRecord(const ZYNDibStdDescriptionRecord& r) {
  NumericalDisplay n;
  n.fieldCount = r.fieldCount;
  n.baseUnit = r.baseUnit;
  n.factor = r.factor;
  for (int i = 0; i < 3; ++i) n.fieldFactors[i] = r.fieldFactors[i];
  return n;
}

// The drafting unit code of a field of a millimetre description by the
// field's scale (compared exactly: the standard stores these values).
int MillimetreCode(double scale) {
  static constexpr struct {
    double scale;
    int code;
  } rows[] = {{0.001, 9}, {1.0, 0}, {10.0, 3}, {1000.0, 2}, {1000000.0, 4}};
  for (const auto& row : rows)
    if (scale == row.scale) return row.code;
  return kNoUnit;
}

// Inches shown decimally are inches or feet; fractions of 1/64 and 1/16 pick
// the feet-and-inch units.
int InchCode(double scale, int precisionMode, double precision) {
  constexpr int kDecimal = 1;
  if (precisionMode == kDecimal) return scale == 12.0 ? 5 : scale == 1.0 ? 1 : 8;
  if (scale != 1.0) return kNoUnit;
  return precision == 64.0 ? 6 : precision == 16.0 ? 7 : 1;
}

// The drafting codes a model value and a display value of each base unit
// travel between.
struct Conversion {
  int base;
  int model;
  int display;
};
constexpr Conversion kConversions[] = {
    {kBaseMillimetre, ZYNDfuMillimetre, ZYNDfuMillimetre},
    {kBaseInch, ZYNDfuMillimetre, ZYNDfuInch},
    {kBaseRadian, ZYNDfuDegree, ZYNDfuRadian},
    {kBaseDegree, ZYNDfuDegree, ZYNDfuDegree},
    {kBaseGrade, ZYNDfuDegree, ZYNDfuGrade},
};

const Conversion* ConversionOf(int base) {
  for (const Conversion& c : kConversions)
    if (c.base == base) return &c;
  return nullptr;
}

double Convert(int from, int to, double value) {
  if (from == to) return value;
  return ZYNDfuFrameToolbox::ConvertMKSToUnit(to, ZYNDfuFrameToolbox::ConvertUnitToMKS(from, value));
}

// Model to display (toDisplay) or back through the description.
HRESULT ConvertThroughDescription(const ZYNDrwDescription* description, double& value, bool toDisplay) {
  if (!description) return E_FAIL;
  double factor = ReadDouble(description, kFactorKey, 0.0);
  if (factor == 0.0) return E_FAIL;
  // An unknown base unit is refused before anything is applied, as the other
  // refusals are.
  const Conversion* c = ConversionOf(ReadInteger(description, kBaseUnitKey, 0));
  if (!c) return E_FAIL;
  if (toDisplay)
    value = Convert(c->model, c->display, value / factor);
  else
    value = Convert(c->display, c->model, value * factor);
  return S_OK;
}

// The user's decimal character as text; false when it cannot be read or is
// no character (null, a surrogate half or beyond the code space).
bool DecimalText(std::u16string& text) {
  wchar_t decimal = 0;
  if (FAILED(ZYNSysGetLocalDecimalChar(decimal))) return false;
  auto c = static_cast<std::uint32_t>(decimal);
  if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
  if (c <= 0xFFFF) {
    text = std::u16string(1, static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    text = {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
  }
  return true;
}

}  // namespace

HRESULT ZYNDrwPropertiesServices::ConvertDlgUnitToDrwUnit(ZYNDlgControl::ZYNDlgUnit unit, int& code) {
  code = CodeOfDialogUnit(unit);
  return S_OK;
}

int ZYNDrwPropertiesServices::GetBaseUnitFromLabel(const ZYNUnicodeString& name) {
  if (name.IsNull()) return kNoUnit;
  ZYNBaseUnknown_var standard = CurrentAnnotationStandard();
  if (!standard) return kNoUnit;
  int base = 0;
  if (ZYNIAnnotationStandard_var older(standard.get()); older) {
    Description d(older->GetDescription(kNumericalDisplaySection, name));
    if (!d) return kNoUnit;
    base = ReadInteger(d.get(), kBaseUnitKey, base);
  } else if (ZYNIDibStandardContent_var content(standard.get()); content) {
    ZYNDibStdDescriptionRecordPtr record;
    content->GetNumericalDisplayDescription(name, record);
    if (!record) return kNoUnit;
    base = record->baseUnit;
  }
  return CodeOfBaseUnit(base);
}

HRESULT ZYNDrwPropertiesServices::GetFormatDisplayUnitFromNumDesc(ZYNUnicodeString& name, int precisionMode,
                                                                  double precision, int field, int& code) {
  ZYNBaseUnknown_var standard = CurrentAnnotationStandard();
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  NumericalDisplay n;
  if (ZYNIAnnotationStandard_var older(standard.get()); older) {
    Description d(older->GetDescription(kNumericalDisplaySection, name));
    if (!d) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    n = FromDescription(d.get());
  } else if (ZYNIDibStandardContent_var content(standard.get()); content) {
    ZYNDibStdDescriptionRecordPtr record;
    content->GetNumericalDisplayDescription(name, record);
    if (!record) return S_OK;
    n = FromRecord(*record);
  } else {
    return S_OK;
  }

  code = kNoUnit;
  if (field < 1 || field > n.fieldCount) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Fields count from the largest unit; k counts them from the smallest.
  const int k = n.fieldCount - field + 1;
  // Only three fields have factors: a larger count has no scale.
  const double scale = n.fieldCount <= 3 ? n.factor * n.fieldFactors[field - 1] : 0.0;
  switch (n.baseUnit) {
    case kBaseDegree:
      code = k == 1 ? 10 : k == 2 ? 101 : k == 3 ? 102 : kNoUnit;
      break;
    case kBaseMillimetre:
      code = MillimetreCode(scale);
      break;
    case kBaseInch:
      code = InchCode(scale, precisionMode, precision);
      break;
    case kBaseRadian:
      code = 11;
      break;
    case kBaseGrade:
      code = 12;
      break;
    default:
      break;
  }
  return S_OK;
}

HRESULT ZYNDrwPropertiesServices::ConvertModelToNumDisp(ZYNDrwNumDispDescr* description, double& value) {
  return ConvertThroughDescription(description, value, true);
}

HRESULT ZYNDrwPropertiesServices::ConvertNumDispToModel(ZYNDrwNumDispDescr* description, double& value) {
  return ConvertThroughDescription(description, value, false);
}

HRESULT ZYNDrwPropertiesServices::GetDescription(const char* section, ZYNUnicodeString name,
                                                 ZYNDrwDescription** description) {
  if (!description) {
    ZYNQRL_ASSERT_POINTER();
    return E_FAIL;
  }
  if (!section || name.IsNull()) {
    *description = nullptr;
    return E_FAIL;
  }
  ZYNBaseUnknown_var standard = CurrentAnnotationStandard();
  ZYNIAnnotationStandard_var older(standard.get());
  if (!older) return E_FAIL;
  *description = older->GetDescription(section, name);
  return *description ? S_OK : E_FAIL;
}

HRESULT ZYNDrwPropertiesServices::ConvertNumToLocale(ZYNUnicodeString& text) {
  std::u16string decimal;
  if (!DecimalText(decimal)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  std::u16string out;
  out.reserve(text.u16().size());
  for (char16_t c : text.u16()) {
    if (c == u'.' || c == u',')
      out += decimal;
    else
      out += c;
  }
  text = ZYNUnicodeString(std::move(out));
  return S_OK;
}
