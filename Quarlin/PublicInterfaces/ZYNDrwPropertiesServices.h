// The property services of panels: the multi-selection status of a property
// (the value to show for many selected objects and whether they agree, and
// writing one value into all of them); the units of property values and
// their numerical display by the current standard's descriptions; the
// tolerances and value formats of dimensions; the kinds of dimension lines
// and values; the logical name of product-data components.
#pragma once

#include "ZYNDlgControl.h"
#include "ZYNDrwDescription.h"
#include "ZYNIDftStyle.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNLists.h"
#include "ZYNPathElement.h"
#include "ZYNUnicodeString.h"

// Statuses of a property read over several objects (per object, a getter
// answers 0 or ZYNDrwPropertyReadOnly).
constexpr HRESULT ZYNDrwPropertyReadOnly = 0x00040201;  // valid, not modifiable
constexpr HRESULT ZYNDrwPropertyDiffer = 0x00040202;    // the objects disagree
// The objects disagree and none is modifiable: both bits.
constexpr HRESULT ZYNDrwPropertyReadOnlyDiffer = ZYNDrwPropertyReadOnly | ZYNDrwPropertyDiffer;

class ZYNDrwPropertiesServices {
 public:
  // A getter reads the property through the interface it is given (the one
  // the caller names, released by the services after the call): the value and
  // the fallback a panel shows when the objects disagree. It answers 0,
  // ZYNDrwPropertyReadOnly or a failure.
  using BooleanGetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned char& value, unsigned char& fallback);
  using IntegerGetter = HRESULT (*)(ZYNBaseUnknown* itf, int& value, int& fallback);
  using UnsignedIntGetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned int& value, unsigned int& fallback);
  using DoubleGetter = HRESULT (*)(ZYNBaseUnknown* itf, double& value, double& fallback);
  using StringGetter = HRESULT (*)(ZYNBaseUnknown* itf, ZYNUnicodeString& value, ZYNUnicodeString& fallback);
  // A setter writes the property; a negative answer is a failure.
  using BooleanSetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned char value);
  using IntegerSetter = HRESULT (*)(ZYNBaseUnknown* itf, int value);
  using UnsignedIntSetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned int value);
  using DoubleSetter = HRESULT (*)(ZYNBaseUnknown* itf, double value);

  // The status of the property over the objects of the list that answer
  // `iid`: 0 (they agree, one at least is modifiable), ZYNDrwPropertyReadOnly
  // (they agree, none is modifiable), ZYNDrwPropertyDiffer,
  // ZYNDrwPropertyReadOnlyDiffer, E_NOTIMPL (none answered, one lacks the
  // interface), E_FAIL (none answered, none lacks it) or E_UNEXPECTED (no
  // getter, empty list). `out` gets the common value, the fallback when they
  // disagree, or keeps the starting value (0, 1, 1, 0.1) when none answered.
  static HRESULT GetPropertyStatusAsBoolean(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, BooleanGetter getter,
                                            unsigned char& out);
  static HRESULT GetPropertyStatusAsInteger(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, IntegerGetter getter,
                                            int& out);
  static HRESULT GetPropertyStatusAsUnsignedInt(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                UnsignedIntGetter getter, unsigned int& out);
  static HRESULT GetPropertyStatusAsDouble(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, DoubleGetter getter,
                                           double& out);
  static HRESULT GetPropertyStatusAsString(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, StringGetter getter,
                                           ZYNUnicodeString& out);
  // The same over the paths of a selection, the interface searched along each
  // path; `out` is written only when an object answered.
  static HRESULT GetPropertyStatusAsInt(ZYNCSO* selection, const IID& iid, IntegerGetter getter, int& out);
  static HRESULT GetPropertyStatusAsString(ZYNCSO* selection, const IID& iid, StringGetter getter,
                                           ZYNUnicodeString& out);

  // Writes the value into every object that answers `iid`, is modifiable and
  // does not hold it yet (doubles within the length tolerance count as held).
  // E_UNEXPECTED without getter or setter or with an empty list; otherwise,
  // counting the objects that answer `iid`:
  //   E_NOTIMPL              none answers it;
  //   S_OK                   every one was written;
  //   ZYNDrwPropertyDiffer   some were written, not all;
  //   E_FAIL                 none was written and one at least failed (its
  //                          getter answered neither 0 nor read-only, or its
  //                          setter failed);
  //   ZYNDrwPropertyReadOnly none was written, none failed, one at least is
  //                          read-only (the others already held the value);
  //   S_FALSE                every one already held the value.
  static HRESULT SetBooleanProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, BooleanGetter getter,
                                    BooleanSetter setter, unsigned char value);
  static HRESULT SetIntegerProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, IntegerGetter getter,
                                    IntegerSetter setter, int value);
  static HRESULT SetUnsignedIntProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, UnsignedIntGetter getter,
                                        UnsignedIntSetter setter, unsigned int value);
  static HRESULT SetDoubleProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, DoubleGetter getter,
                                   DoubleSetter setter, double value);

  // ---- Units and numerical display ----
  // Model values are millimetres and degrees; a drafting unit code is 0 mm,
  // 1 inch, 2 metre, 3 cm, 4 km, 5 foot, 6 to 8 feet and inches (1/64, 1/16,
  // decimal), 9 micrometre, 10 degree, 11 radian, 12 grade, 101 and 102 the
  // minutes and seconds of a degree display, 255 none.

  // The drafting unit code of a dialog unit (255 for any other); S_OK.
  static HRESULT ConvertDlgUnitToDrwUnit(ZYNDlgControl::ZYNDlgUnit unit, int& code);
  // The drafting unit code of the base unit of the current standard's
  // numerical-display description of that name; 255 for an empty name, no
  // standard, no such description or another base unit.
  static int GetBaseUnitFromLabel(const ZYNUnicodeString& name);
  // Converts in place between model units and the description's display
  // units. E_FAIL, the value unchanged, without a description, with a factor
  // of 0 or a base unit other than 1 to 5 (the base unit is checked before
  // anything is applied).
  static HRESULT ConvertModelToNumDisp(ZYNDrwNumDispDescr* description, double& value);
  static HRESULT ConvertNumDispToModel(ZYNDrwNumDispDescr* description, double& value);
  // The description of that name in a section ("NUMERICAL_DISPLAY",
  // "TOLERANCE") of the current annotation standard, in its older form only;
  // the caller gives it back (ZYNDrwDescription::Release). S_OK when one is
  // given; otherwise E_FAIL, with the description set to null for a null
  // section, an empty name or a standard without it, and left as it was when
  // there is no standard of the older form.
  static HRESULT GetDescription(const char* section, ZYNUnicodeString name, ZYNDrwDescription** description);
  // Replaces every "." and every "," (thousands separators too, as callers
  // expect) by the user's decimal character; E_UNEXPECTED, the text
  // unchanged, when that character cannot be read.
  static HRESULT ConvertNumToLocale(ZYNUnicodeString& text);
  // The attribute that holds the logical name of a product-data component's
  // type and the name users read for it; the knowledge services' answer on
  // the attribute, E_UNEXPECTED when the object is no component or its type
  // describes no attributes.
  static HRESULT GetAttributeUsedForLogicalName(const ZYNBaseUnknown_var& object, ZYNUnicodeString& attribute,
                                                ZYNUnicodeString& displayName);
  // The logical name of a product-data component; empty when it cannot be
  // read.
  static ZYNUnicodeString GetPLMComponentLogicalName(ZYNBaseUnknown_var& object);

  // ---- Tolerances and value formats ----
  // `main` non-zero selects the main value of a dimension, zero its dual
  // value. The objects are dimensions, dimension systems (their dimension) or
  // holders of dimension properties (a dimension style).

  // The names of the numerical-display and tolerance descriptions; both are
  // left as they were for a value part without tolerance.
  static HRESULT GetDescriptionNames(ZYNBaseUnknown* object, ZYNUnicodeString& numericalDisplayName,
                                     ZYNUnicodeString& toleranceName, unsigned char main);
  // The factor by which tolerances are shown: S_OK with a factor, S_FALSE
  // when the standard gives none (factor 1.0).
  static HRESULT GetToleranceDisplayFactor(ZYNBaseUnknown* object, double& factor, unsigned char main);
  // Convert a tolerance value in place. Both treat a display factor smaller
  // than the length tolerance as 1.0, so that each undoes the other. When
  // the description names cannot be read they fail with E_UNEXPECTED and keep
  // what they applied before (display to model: the display factor).
  static HRESULT ConvertDisplayToleranceToModel(ZYNBaseUnknown* object, double& value, unsigned char main);
  static HRESULT ConvertModelToDisplayTolerance(ZYNBaseUnknown* object, double& value, unsigned char main);
  // The dialog unit of the object's tolerance controls; S_FALSE, the unit
  // unchanged, when the value's display field has no unit of the table.
  static HRESULT GetToleranceUnit(ZYNBaseUnknown* object, ZYNDlgControl::ZYNDlgUnit& unit, unsigned char main);
  // The format (1 to 7) of the current standard's tolerance description of
  // that name; 0 for an empty name, no standard or no such description.
  static int GetToleranceFormatFromLabel(const ZYNUnicodeString& name);
  // 1 numerical (formats 1 to 4), 2 alphanumerical (5 to 7), else 0.
  static int GetToleranceTypeFromLabel(const ZYNUnicodeString& name);
  // The deviations of an alphanumerical tolerance (of at most 4 characters)
  // for a nominal value, by the current view's standard; E_INVALIDARG, the
  // deviations untouched, for a tolerance or standard text of 5 or more
  // characters.
  static HRESULT GetToleranceNumFromAlpha(double value, ZYNUnicodeString alpha, double& upper, double& lower);
  // The cumulated-dimension text reference of the current standard; E_FAIL,
  // the reference unchanged, without a standard of the older form or when the
  // read fails.
  static HRESULT GetCUMLTextReference(int& reference);

  // ---- Kinds of dimension values and lines ----
  // 0 when the object's values are lengths, 1 angles, 2 both (a chamfer),
  // 255 unknown; a dimension system answers for its first dimension.
  static int IsLengthAndOrAngleDescription(ZYNBaseUnknown_var& object);
  // These three answer 1 for yes and 0 for no (numerically S_FALSE and S_OK),
  // E_FAIL for dimensions without the choice.
  // Whether the dimension line is shown in two parts; E_UNEXPECTED for a
  // null dimension.
  static HRESULT DimLine2Parts(ZYNIDrwDimDimension* dimension);
  // The same for the dimension line with a leader.
  static HRESULT DimLineLeader2Parts(ZYNIDrwDimDimension* dimension);
  // Whether the extension lines show a funnel, or the type always allows one
  // (an angle does: this is not the question of a dimension skeleton's own
  // funnel-shape flag, which angles never have).
  static HRESULT Funnel(ZYNIDrwDimDimension* dimension);

 private:
  // The drafting unit code of display field `field` (from 1) of the
  // numerical-display description.
  static HRESULT GetFormatDisplayUnitFromNumDesc(ZYNUnicodeString& name, int precisionMode, double precision, int field,
                                                 int& code);
  // The unit of tolerances shown `factor` times the value of unit `base`.
  static HRESULT GetToleranceUnitFromBaseUnit(ZYNDlgControl::ZYNDlgUnit base, double factor,
                                              ZYNDlgControl::ZYNDlgUnit& unit);
  static HRESULT GetValueFormatParametersFromStyle(const ZYNIDftStyle_var& style, unsigned char main,
                                                   int& displayedFactorNumber, int& precisionMode, double& precision);
};
