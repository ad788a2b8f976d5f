/*
 * Holds the numbers and texts of an edit header and publishes them as introspection properties.
 * Build fills the fields in one go and applies the style; between builds only the value changes,
 * through SetValue, which announces it. The builder class describes the same fields to the SYP
 * layer, with a getter for each and a setter for Value alone.
 */
#include "ZYNQrlVIDEditHeader.h"

#include <new>

#include "ZYNDictionary.h"
#include "ZYNQrlDialogIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDEditHeader, ZYNVidCtl::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDEditHeaderSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYNQRL_REGISTER_BUILDER(ZYNQrlVIDEditHeaderSYPMetaClassBuilder)

void ZYNQrlVIDEditHeader::Build(double minimum, double maximum, double singleStep, int precision, double value,
                                const ZYNUnicodeString& label, const ZYNUnicodeString& longHelp) {
  _minimum = minimum;
  _maximum = maximum;
  _singleStep = singleStep;
  _precision = precision;
  _value = value;
  _label = label;
  _longHelp = longHelp;
  SetCustomStyle("ZYNQrlVIDEditHeader.sypstyle", "Default", "");
}

// An equal value returns before the announcement, so a listener that writes the same value back
// does not start an endless round. The field is set first, so listeners read the new value.
void ZYNQrlVIDEditHeader::SetValue(double value) {
  if (value == _value) return;
  _value = value;
  ZYNQrlAnnounce(this, "Value");
}

ZYNQrlVIDEditHeaderSYPMetaClassBuilder::ZYNQrlVIDEditHeaderSYPMetaClassBuilder() {
  using E = ZYNQrlVIDEditHeader;
  using namespace zynqrl;
  _className = "ZYNQrlVIDEditHeader";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"MinimumValue", "", "double", 1, "", 1, &DoubleGetter<&E::GetMinimumValue>, nullptr, 0},
      {"MaximumValue", "", "double", 1, "", 1, &DoubleGetter<&E::GetMaximumValue>, nullptr, 0},
      {"SingleStepValue", "", "double", 1, "", 1, &DoubleGetter<&E::GetSingleStepValue>, nullptr, 0},
      {"Value", "", "double", 0, "", 1, &DoubleGetter<&E::GetValue>, &DoubleSetter<&E::SetValue>, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_int integers[] = {
      {"Precision", "", "int", 1, "", 1, &IntegerGetter<&E::GetPrecision>, nullptr, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"Label", "", "ZYNUnicodeString", 1, "", 1, &TextGetter<&E::GetLabel>, nullptr, 0},
      {"LongHelp", "", "ZYNUnicodeString", 1, "", 1, &TextGetter<&E::GetLongHelp>, nullptr, 0},
  };
  // Each count must match the rows of its table: 4 doubles, 1 integer, 2 texts. A row added above
  // needs its count raised too.
  SetProperties(4, general);
  SetProperties_int(1, integers);
  SetProperties_ZYNUnicodeString(2, texts);
  CreateMetaClass([]() -> ZYNBaseUnknown* { return new (std::nothrow) ZYNQrlVIDEditHeader(); }, "ZYNVidCtl");
}

ZYNBaseUnknown* fctCreateZYNQrlVIDEditHeaderSYPMetaClassBuilder() {
  return new (std::nothrow) ZYNQrlVIDEditHeaderSYPMetaClassBuilder();
}
