/*
 * Implements the flyout entry of a frame, which has an icon name, a help text and a suffix in
 * three parts. The parts are stored separately, but they are written together as one text with
 * blanks between them, which SetSuffix splits and GetSuffix joins again. The visibility flags are
 * derived from the parts on request. The builder publishes all but the help text as properties,
 * with the joined suffix writable and its parts read-only.
 */
#include "ZYNQrlFlyoutDataItemFrame.h"

#include <new>
#include <vector>

#include "ZYNISYPIntrospectable.h"
#include "ZYNQrlFlyoutIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemFrame, ZYNQrlFlyoutDataItem::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemFrameSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYN_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemFrameSYPIntro, ZYNMetaKind_CodeExtension,
                    ZYNSYPIntrospectableAdapter::MetaObject(), "ZYNQrlFlyoutDataItemFrame", "Quarlin")
ZYNQRL_REGISTER_FLYOUT_ITEM(ZYNQrlFlyoutDataItemFrame)

ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetSuffix() const {
  // Both blanks are added even around empty parts, which keeps each part in its place: "A", "" and
  // "C" give "A  C", and SetSuffix splits that into the same three parts.
  ZYNUnicodeString suffix = _suffixTR;
  suffix.Append(" ").Append(_suffixMR).Append(" ").Append(_suffixBR);
  return suffix;
}

// Splits at blanks into the TR, MR and BR parts, in that order. "A B C" fills all three, "A  C"
// gives an empty middle part, and in "A B C D" the fourth part is dropped.
void ZYNQrlFlyoutDataItemFrame::SetSuffix(const ZYNUnicodeString& suffix) {
  // Every blank ends a part, so runs of blanks give empty parts.
  std::vector<std::u16string> parts(1);
  for (char16_t c : suffix.u16()) {
    if (c == u' ')
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  // The list starts with one part, so this index is valid even for an empty text.
  _suffixTR = ZYNUnicodeString(parts[0]);
  // Parts that the text does not reach keep their earlier value: "A" replaces TR alone, and "A B"
  // leaves BR as it was.
  if (parts.size() >= 2) _suffixMR = ZYNUnicodeString(parts[1]);
  if (parts.size() >= 3) _suffixBR = ZYNUnicodeString(parts[2]);
}

ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetStyleSheet() { return "ZYNQrlVIDFlyoutItemFrame.sypstyle"; }
// The kind is ignored here and for the top line: a frame has one template for each place.
ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetUsualDataTemplate(int) { return "ZYNQrlVIDFlyoutItemFrameUsual"; }
ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetTopLineDataTemplate(int) { return "ZYNQrlVIDFlyoutItemFrameTopLine"; }

ZYNQrlFlyoutDataItemFrameSYPMetaClassBuilder::ZYNQrlFlyoutDataItemFrameSYPMetaClassBuilder() {
  using F = ZYNQrlFlyoutDataItemFrame;
  using namespace zynqrl;
  _className = "ZYNQrlFlyoutDataItemFrame";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"ID", "", "ZYNString", 0, "", 1, &StringGetter<&F::GetID>, &StringSetter<&F::SetID>, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_int integers[] = {
      {"VisibleFlagOfLabelTR", "", "int", 1, "bool", 1, &IntegerGetter<&F::GetVisibleFlagOfLabelTR>, nullptr, 0},
      {"VisibleFlagOfLabelMR", "", "int", 1, "bool", 1, &IntegerGetter<&F::GetVisibleFlagOfLabelMR>, nullptr, 0},
      {"VisibleFlagOfLabelBR", "", "int", 1, "bool", 1, &IntegerGetter<&F::GetVisibleFlagOfLabelBR>, nullptr, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"IconName", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&F::GetIconName>, &TextSetter<&F::SetIconName>, 0},
      {"Suffix", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&F::GetSuffix>, &TextSetter<&F::SetSuffix>, 0},
      {"SuffixTR", "", "ZYNUnicodeString", 1, "", 1, &TextGetter<&F::GetSuffixTR>, nullptr, 0},
      {"SuffixMR", "", "ZYNUnicodeString", 1, "", 1, &TextGetter<&F::GetSuffixMR>, nullptr, 0},
      {"SuffixBR", "", "ZYNUnicodeString", 1, "", 1, &TextGetter<&F::GetSuffixBR>, nullptr, 0},
  };
  // The counts 1, 3 and 5 are the row counts of the arrays above and must change with them.
  SetProperties(1, general);
  SetProperties_int(3, integers);
  SetProperties_ZYNUnicodeString(5, texts);
  CreateMetaClass(&fctCreateZYNQrlFlyoutDataItemFrame, nullptr);
}

ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetIconName() const { return _iconName; }
void ZYNQrlFlyoutDataItemFrame::SetIconName(const ZYNUnicodeString& name) { _iconName = name; }
void ZYNQrlFlyoutDataItemFrame::SetShortHelp(const ZYNUnicodeString& help) { _shortHelp = help; }
ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetSuffixTR() const { return _suffixTR; }
ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetSuffixMR() const { return _suffixMR; }
ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetSuffixBR() const { return _suffixBR; }
// The three flags are computed from the stored parts at each call, so SetSuffix has no flag to
// update.
unsigned char ZYNQrlFlyoutDataItemFrame::GetVisibleFlagOfLabelTR() const { return _suffixTR.IsNull() ? 0 : 1; }
unsigned char ZYNQrlFlyoutDataItemFrame::GetVisibleFlagOfLabelMR() const { return _suffixMR.IsNull() ? 0 : 1; }
unsigned char ZYNQrlFlyoutDataItemFrame::GetVisibleFlagOfLabelBR() const { return _suffixBR.IsNull() ? 0 : 1; }
ZYNUnicodeString ZYNQrlFlyoutDataItemFrame::GetShortHelp() { return _shortHelp; }
