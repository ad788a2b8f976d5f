/*
 * Sets the unit and precision of a dialog control, either from a dimension unit code or from the
 * current unit of the knowledge length or angle type. The knowledge path takes the unit's display
 * name and looks it up in a table of dialog units. In both paths an unknown unit leaves the
 * control's unit alone while the precision is still set, and a null control is ignored.
 */
#include "ZYNDrwControlUnits.h"

#include "ZYNDrwUnitTables.h"
#include "ZYNICkeMagnitude.h"
#include "ZYNISpecObject.h"
#include "ZYNParmDictionary.h"

namespace {

// The knowledge unit names a control can show, in the order they are tried.
struct KnowledgeUnit {
  const char* name;
  ZYNDlgControl::ZYNDlgUnit unit;
};
// The first entry doubles as the default, because SetKnowledgeUnit passes its name as the
// fallback; putting another entry first changes what a type without a unit shows.
constexpr KnowledgeUnit kLengthUnits[] = {
    {"MM", ZYNDlgControl::Millimeter},
    {"METER", ZYNDlgControl::Meter},
    {"CM", ZYNDlgControl::Centimeter},
    {"KM", ZYNDlgControl::Kilometer},
    {"INCH", ZYNDlgControl::Inch},
    {"FOOT", ZYNDlgControl::Foot},
    {"F_I_F64", ZYNDlgControl::FeetInchF64},
    {"F_I_F16", ZYNDlgControl::FeetInchF16},
    {"F_I_DEC", ZYNDlgControl::FeetInchDecimal},
};
constexpr KnowledgeUnit kAngleUnits[] = {
    {"DEGREE", ZYNDlgControl::Degree},
    {"RADIAN", ZYNDlgControl::Radian},
    {"GRADE", ZYNDlgControl::Grade},
    {"DEGMINSEC", ZYNDlgControl::Degree},
};

// The name of the knowledge type's current unit, or `fallback` when the
// type is no magnitude or has no unit.
ZYNUnicodeString CurrentUnitName(const ZYNIType_var& type, const char* fallback) {
  ZYNUnicodeString name(fallback);
  ZYNICkeMagnitude_var magnitude(type);
  if (!magnitude) return name;
  ZYNBaseUnknown_var unit;
  magnitude->GetCurrentUnit(unit);
  ZYNISpecObject_var named(unit.get());
  if (named) name = named->GetDisplayName();
  return name;
}

template <std::size_t N>
void SetKnowledgeUnit(ZYNDlgControl* control, const ZYNIType_var& type, const KnowledgeUnit (&units)[N],
                      int precision) {
  if (!control) return;
  ZYNUnicodeString name = CurrentUnitName(type, units[0].name);
  for (const KnowledgeUnit& u : units) {
    if (name == ZYNUnicodeString(u.name)) {
      control->SetUnit(u.unit);
      break;
    }
  }
  control->SetPrecision(precision, 1);
}

}  // namespace

void SetControlUnitToDimUnit(ZYNDlgControl* control, int code, int precision) {
  if (!control) return;
  ZYNDlgControl::ZYNDlgUnit unit = ZYNDlgControl::Millimeter;
  // The initial Millimeter is no default for the control: SetUnit runs only when the code was
  // recognised.
  if (zyndrwunits::DialogUnitOf(code, unit)) control->SetUnit(unit);
  control->SetPrecision(precision, 0);
}

void SetControlUnitToCkeLength(ZYNDlgControl* control, int precision) {
  SetKnowledgeUnit(control, ZYNParmDictionary::LengthType, kLengthUnits, precision);
}

void SetControlUnitToCkeAngle(ZYNDlgControl* control, int precision) {
  SetKnowledgeUnit(control, ZYNParmDictionary::AngleType, kAngleUnits, precision);
}
