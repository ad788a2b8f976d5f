// The drafting unit codes of property values with their dialog units, the
// base units of numerical-display descriptions, and reading descriptions of
// the current annotation standard.
#pragma once

#include <memory>

#include "ZYNDlgControl.h"
#include "ZYNDrwDescription.h"
#include "ZYNDrwStdServices.h"

namespace zyndrwunits {

constexpr int kNoUnit = 255;

// Drafting unit code and the dialog unit a control shows it in.
struct UnitRow {
  int code;
  ZYNDlgControl::ZYNDlgUnit dialogUnit;
};
inline constexpr UnitRow kUnits[] = {
    {0, ZYNDlgControl::Millimeter},  {1, ZYNDlgControl::Inch},           {2, ZYNDlgControl::Meter},
    {3, ZYNDlgControl::Centimeter},  {4, ZYNDlgControl::Kilometer},      {5, ZYNDlgControl::Foot},
    {6, ZYNDlgControl::FeetInchF64}, {7, ZYNDlgControl::FeetInchF16},    {8, ZYNDlgControl::FeetInchDecimal},
    {9, ZYNDlgControl::Micrometer},  {10, ZYNDlgControl::Degree},        {11, ZYNDlgControl::Radian},
    {12, ZYNDlgControl::Grade},      {101, ZYNDlgControl::DegreeMinute}, {102, ZYNDlgControl::DegreeSecond},
};

// The dialog unit of a code; false for a code outside the table.
inline bool DialogUnitOf(int code, ZYNDlgControl::ZYNDlgUnit& unit) {
  for (const UnitRow& row : kUnits)
    if (row.code == code) {
      unit = row.dialogUnit;
      return true;
    }
  return false;
}

inline int CodeOfDialogUnit(int unit) {
  for (const UnitRow& row : kUnits)
    if (row.dialogUnit == unit) return row.code;
  return kNoUnit;
}

// Base units of a numerical-display description.
constexpr int kBaseMillimetre = 1;
constexpr int kBaseInch = 2;
constexpr int kBaseRadian = 3;
constexpr int kBaseDegree = 4;
constexpr int kBaseGrade = 5;

inline int CodeOfBaseUnit(int base) {
  static constexpr int codes[] = {0, 1, 11, 10, 12};  // bases 1 to 5
  return base >= kBaseMillimetre && base <= kBaseGrade ? codes[base - 1] : kNoUnit;
}

// Keys of a numerical-display description's parameters: number of display
// fields, base unit, factor, and the factors of display fields 1 to 3.
inline constexpr const char* kFieldCountKey = "FNBFAC";
inline constexpr const char* kBaseUnitKey = "FUNITE";
inline constexpr const char* kFactorKey = "FAMUAS";
inline constexpr const char* kFieldFactorKeys[] = {"FFACTR_1", "FFACTR_2", "FFACTR_3"};
// The format of a tolerance description.
inline constexpr const char* kToleranceFormatKey = "TolType";

inline constexpr const char* kNumericalDisplaySection = "NUMERICAL_DISPLAY";
inline constexpr const char* kToleranceSection = "TOLERANCE";

// A description handed out by the standard, given back when it goes.
struct DescriptionRelease {
  void operator()(ZYNDrwDescription* d) const { d->Release(); }
};
using Description = std::unique_ptr<ZYNDrwDescription, DescriptionRelease>;

// A parameter of a description, or `preset` when it cannot be read.
inline int ReadInteger(const ZYNDrwDescription* d, const char* key, int preset) {
  const ZYNDrwSTDValue* v = d ? d->GetValue(key) : nullptr;
  if (v) v->AsInteger(preset);
  return preset;
}
inline double ReadDouble(const ZYNDrwDescription* d, const char* key, double preset) {
  const ZYNDrwSTDValue* v = d ? d->GetValue(key) : nullptr;
  if (v) v->AsDouble(preset);
  return preset;
}

// The annotation standard of the current view, or null.
inline ZYNBaseUnknown_var CurrentAnnotationStandard() {
  ZYNBaseUnknown* raw = nullptr;
  ZYNDrwStdServices::GetAnnotStdFromEditor(&raw);
  ZYNBaseUnknown_var standard;
  standard.Attach(raw);
  return standard;
}

}  // namespace zyndrwunits
