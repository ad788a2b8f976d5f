/*
 * Implements a flyout entry made of a picture, a label and a style number. The low byte of the
 * style tells whether the label is visible, and that in turn decides whether the label is offered
 * as short help. The picture is reference counted: SetImage takes a reference and the destructor
 * gives it back. The builder publishes these values as properties, with the label's visibility
 * read-only since it follows from the style.
 */
#include "ZYNQrlFlyoutDataItemImage.h"

#include <new>
#include <utility>

#include "ZYNISYPIntrospectable.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlFlyoutIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemImage, ZYNQrlFlyoutDataItem::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemImageSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYN_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemImageSYPIntro, ZYNMetaKind_CodeExtension,
                    ZYNSYPIntrospectableAdapter::MetaObject(), "ZYNQrlFlyoutDataItemImage", "Quarlin")
ZYNQRL_REGISTER_FLYOUT_ITEM(ZYNQrlFlyoutDataItemImage)

ZYNQrlFlyoutDataItemImage::~ZYNQrlFlyoutDataItemImage() {
  if (_image) std::exchange(_image, nullptr)->Release();
}

// Null is reported and leaves the held image in place. The caller keeps its own reference and must
// still release it.
void ZYNQrlFlyoutDataItemImage::SetImage(ZYNPixelImage* image) {
  if (!image) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The reference first: the image given may be the one held.
  image->AddRef();
  if (ZYNPixelImage* old = std::exchange(_image, image)) old->Release();
}

ZYNUnicodeString ZYNQrlFlyoutDataItemImage::GetShortHelp() {
  // A visible label needs no tooltip to repeat it, so the text is offered only while the label is
  // hidden.
  return GetLabelVisibility() ? ZYNUnicodeString() : _label;
}

ZYNUnicodeString ZYNQrlFlyoutDataItemImage::GetStyleSheet() { return "ZYNQrlVIDFlyoutItemImage.sypstyle"; }

ZYNUnicodeString ZYNQrlFlyoutDataItemImage::GetUsualDataTemplate(int kind) {
  // Only a kind of 1 selects the action bar variant; other values get the plain template.
  return kind == 1 ? "ZYNQrlVIDFlyoutItemImageUsual_ActionBar" : "ZYNQrlVIDFlyoutItemImageUsual";
}

ZYNUnicodeString ZYNQrlFlyoutDataItemImage::GetTopLineDataTemplate(int kind) {
  return kind == 1 ? "ZYNQrlVIDFlyoutItemImageTopLine_ActionBar" : "ZYNQrlVIDFlyoutItemImageTopLine";
}

ZYNQrlFlyoutDataItemImageSYPMetaClassBuilder::ZYNQrlFlyoutDataItemImageSYPMetaClassBuilder() {
  using I = ZYNQrlFlyoutDataItemImage;
  using namespace zynqrl;
  static constexpr char kPixelImage[] = "ZYNPixelImage";
  _className = "ZYNQrlFlyoutDataItemImage";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"ID", "", "ZYNString", 0, "", 1, &StringGetter<&I::GetID>, &StringSetter<&I::SetID>, 0},
      {"Image", "", "ZYNPixelImage", 0, "", 0, &ObjectGetter<&I::GetImage>, &ObjectSetter<&I::SetImage, kPixelImage>,
       0},
  };
  // The platform hands integer setters a byte, which SetStyle takes whole.
  static const ZYNSYPMetaClassBuilderPropertyStruct_int integers[] = {
      {"LabelVisibility", "", "int", 1, "bool", 1, &IntegerGetter<&I::GetLabelVisibility>, nullptr, 0},
      {"Style", "", "int", 0, "", 1, &IntegerGetter<&I::GetStyle>, &IntegerSetter<&I::SetStyle>, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"Label", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&I::GetLabel>, &TextSetter<&I::SetLabel>, 0},
  };
  // Each count must equal the number of rows in its array above.
  SetProperties(2, general);
  SetProperties_int(2, integers);
  SetProperties_ZYNUnicodeString(1, texts);
  CreateMetaClass(&fctCreateZYNQrlFlyoutDataItemImage, nullptr);
}

ZYNUnicodeString ZYNQrlFlyoutDataItemImage::GetLabel() const { return _label; }
void ZYNQrlFlyoutDataItemImage::SetLabel(const ZYNUnicodeString& label) { _label = label; }
int ZYNQrlFlyoutDataItemImage::GetStyle() const { return _style; }
void ZYNQrlFlyoutDataItemImage::SetStyle(int style) { _style = style; }
unsigned char ZYNQrlFlyoutDataItemImage::GetLabelVisibility() const {
  // Only the low byte counts, and it is not reduced to 0 or 1: a style of 2 gives 2, 256 gives 0
  // and 257 gives 1.
  return static_cast<unsigned char>(_style & 0xFF);
}
// No reference is added, so a caller that keeps the pointer must add its own.
ZYNPixelImage* ZYNQrlFlyoutDataItemImage::GetImage() const { return _image; }
