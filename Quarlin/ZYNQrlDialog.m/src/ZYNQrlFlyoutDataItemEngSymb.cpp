/*
 * Implements the flyout entry of an engineering symbol, shown either as a character drawn in a
 * font or as a picture. Construction stores the texts and then asks GetFont whether a font can
 * draw the character. The answer, kept in _symbolAvailability, decides whether a picture is
 * duplicated and later which data template is named. The picture is reference counted and released
 * by the destructor. The builder near the end publishes the accessors as named properties.
 */
#include "ZYNQrlFlyoutDataItemEngSymb.h"

#include <new>
#include <utility>

#include "ZYNBoxingOfZYNVidColor.h"
#include "ZYNDialog.h"
#include "ZYNFont.h"
#include "ZYNGetTextPartsAndFontByFont.h"
#include "ZYNISYPIntrospectable.h"
#include "ZYNOutlineFont.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlFlyoutIntrospection.h"
#include "ZYNQrlIntrospectionGlue.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemEngSymb, ZYNQrlFlyoutDataItem::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemEngSymbSYPMetaClassBuilder, ZYNSYPMetaClassBuilder::MetaObject())
ZYN_IMPLEMENT_CLASS(ZYNQrlFlyoutDataItemEngSymbSYPIntro, ZYNMetaKind_CodeExtension,
                    ZYNSYPIntrospectableAdapter::MetaObject(), "ZYNQrlFlyoutDataItemEngSymb", "Quarlin")
ZYNQRL_REGISTER_FLYOUT_ITEM(ZYNQrlFlyoutDataItemEngSymb)

namespace {
// Width and height of the raw RGB buffer given to the first constructor. It must hold 22 x 22 =
// 484 pixels, as no length comes with the pointer.
constexpr int kSymbolImageSize = 22;
}  // namespace

// Takes off at most one '<' in front and one '>' at the end, each on its own: "<Flat>" gives
// "Flat", "<<A>>" gives "<A>" and "A>" gives "A".
ZYNUnicodeString ZYNQrlStripSymbolName(const ZYNUnicodeString& name) {
  std::u16string text = name.u16();
  if (!text.empty() && text.front() == u'<') text.erase(0, 1);
  // Emptiness is tested again because the line above can use up the text: "<" alone leaves
  // nothing, and back() on an empty string is undefined.
  if (!text.empty() && text.back() == u'>') text.pop_back();
  return ZYNUnicodeString(std::move(text));
}

ZYNUnicodeString ZYNQrlSymbolTooltip(const ZYNUnicodeString& stripped) {
  // The stripped name is the key looked up in the catalog; when there is no message, the name
  // itself serves as tooltip.
  ZYNUnicodeString message =
      ZYNMsgCatalog::BuildMessage("ZYNDrwEngineeringSymbolsIconBox", ZYNString(stripped.ToUTF8()), nullptr, 0, "");
  return message.IsNull() ? stripped : message;
}

ZYNQrlFlyoutDataItemEngSymb::ZYNQrlFlyoutDataItemEngSymb(const ZYNString& id, const ZYNUnicodeString& label,
                                                         const ZYNUnicodeString& symbolChar,
                                                         const ZYNUnicodeString& font, unsigned char* pixels) {
  Store(id, label, symbolChar, font);
  // A character that a font can draw needs no picture, so the pixels are not looked at, not even
  // for null.
  if (_symbolAvailability) return;
  if (!pixels) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The pixels are only read while the duplicate is made: the caller keeps
  // them.
  auto* raw = new (std::nothrow) ZYNPixelImage(pixels, kSymbolImageSize, kSymbolImageSize, ZYNPixelImage::FormatRGB,
                                               ZYNPixelImage::OwnershipBorrow);
  if (!raw) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  KeepDuplicate(*raw);
  // Gives up the reference that came with new; the item keeps only the duplicate.
  raw->Release();
}

ZYNQrlFlyoutDataItemEngSymb::ZYNQrlFlyoutDataItemEngSymb(const ZYNString& id, const ZYNUnicodeString& label,
                                                         const ZYNUnicodeString& symbolChar,
                                                         const ZYNUnicodeString& font, ZYNPixelImage* image) {
  Store(id, label, symbolChar, font);
  if (_symbolAvailability) return;
  if (!image) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  KeepDuplicate(*image);
}

ZYNQrlFlyoutDataItemEngSymb::~ZYNQrlFlyoutDataItemEngSymb() {
  if (_image) std::exchange(_image, nullptr)->Release();
}

// Both constructors start here. The character and the font must be stored before the last line,
// because GetFont reads both.
void ZYNQrlFlyoutDataItemEngSymb::Store(const ZYNString& id, const ZYNUnicodeString& label,
                                        const ZYNUnicodeString& symbolChar, const ZYNUnicodeString& font) {
  _label = label;
  _symbolChar = symbolChar;
  _font = font;
  SetID(id);
  // Worked out once, at construction: SetFont and SetSymbolUnicodeChar leave it as it is.
  _symbolAvailability = GetFont().IsNull() ? 0 : 1;
}

// Overwrites _image without releasing an earlier one, so it is meant for an item that holds none
// yet, as in the constructors.
void ZYNQrlFlyoutDataItemEngSymb::KeepDuplicate(const ZYNPixelImage& image) {
  _image = image.Duplicate(ZYNPixelImage::FormatRGBA);
  if (!_image) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Applied to the copy, so the source image is unchanged. A failure is reported but the copy is
  // kept.
  if (_image->SetTransparency(0) != 0) ZYNQRL_ASSERT_FALSE();
}

// Returns the drawing name of the font that ends up drawing the character, not the stored name. A
// null string means that no usable font was found, and Store relies on it.
ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetFont() const {
  ZYNFont* font = ZYNFont::sGetFont(ZYNString(_font.ToUTF8()), 0xFFFFFFFF, true);
  if (!font) {
    ZYNQRL_ASSERT_POINTER();
    return ZYNUnicodeString();
  }
  if (font->GetFontType() == 0) return ZYNUnicodeString();
  // The character may be drawn by another font than the one named.
  ZYNListValZYNUnicodeString parts;
  ZYNListPtr<ZYNFont> fonts;
  ZYNGetTextPartsAndFontByFont(_symbolChar, font, parts, fonts);
  if (parts.Size() >= 1 && fonts.Size() >= 1) {
    // The lists count from 1, so this is the font of the first text part. With no parts, the named
    // font stays in use.
    font = fonts[1];
    if (!font) {
      ZYNQRL_ASSERT_POINTER();
      return ZYNUnicodeString();
    }
  }
  ZYNString family, style, drawingName;
  int weight = 0, italic = 0;
  ZYNOutlineFont::sGetFontOtherGeneralInformation(static_cast<int>(font->GetFontIndex()), family, weight, style, italic,
                                                  drawingName);
  return ZYNUnicodeString(drawingName);
}

// Null is reported and refused, so the held image cannot be cleared this way.
void ZYNQrlFlyoutDataItemEngSymb::SetImage(ZYNPixelImage* image) {
  if (!image) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The reference first: the image given may be the one held.
  image->AddRef();
  if (ZYNPixelImage* old = std::exchange(_image, image)) old->Release();
}

ZYNVidColor ZYNQrlFlyoutDataItemEngSymb::GetColorizeBlackPixelTo() const {
  ZYNVidRGB rgb;
  rgb.fourth = 255;
  return ZYNVidColor(rgb, 0.f, 32, 0);
}

// Help from the base class wins. Otherwise the label is used: "<Flat>" becomes "Flat", which is
// then looked up in the catalog.
ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetShortHelp() {
  ZYNUnicodeString help = ZYNQrlFlyoutDataItem::GetShortHelp();
  if (!help.IsNull()) return help;
  ZYNUnicodeString stripped = ZYNQrlStripSymbolName(_label);
  return stripped.IsNull() ? stripped : ZYNQrlSymbolTooltip(stripped);
}

ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetStyleSheet() { return "ZYNQrlVIDFlyoutItemEngSymb.sypstyle"; }

ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetUsualDataTemplate(int kind) {
  if (_symbolAvailability)
    return kind == 1 ? "ZYNQrlVIDFlyoutItemEngSymbLabelUsual_ActionBar" : "ZYNQrlVIDFlyoutItemEngSymbLabelUsual";
  return kind == 1 ? "ZYNQrlVIDFlyoutItemEngSymbImage_ActionBar" : "ZYNQrlVIDFlyoutItemEngSymbImage";
}

ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetTopLineDataTemplate(int kind) {
  if (_symbolAvailability)
    return kind == 1 ? "ZYNQrlVIDFlyoutItemEngSymbLabelTopLine_ActionBar" : "ZYNQrlVIDFlyoutItemEngSymbLabelTopLine";
  // Pictures have no top-line template of their own and reuse the usual one for the same kind.
  return GetUsualDataTemplate(kind);
}

namespace {
// The colour is boxed into an object to pass through a general property. Null or an object of
// another class gives an empty handle.
ZYNBaseUnknown_var ColorGetter(ZYNBaseUnknown* object) {
  auto* item = dynamic_cast<ZYNQrlFlyoutDataItemEngSymb*>(object);
  return item ? ZYNBoxingOfZYNVidColor::Box(item->GetColorizeBlackPixelTo()) : ZYNBaseUnknown_var();
}
}  // namespace

ZYNQrlFlyoutDataItemEngSymbSYPMetaClassBuilder::ZYNQrlFlyoutDataItemEngSymbSYPMetaClassBuilder() {
  using S = ZYNQrlFlyoutDataItemEngSymb;
  using namespace zynqrl;
  static constexpr char kPixelImage[] = "ZYNPixelImage";
  _className = "ZYNQrlFlyoutDataItemEngSymb";
  _secondText = "";
  _thirdText = "";
  static const ZYNSYPMetaClassBuilderPropertyStruct general[] = {
      {"ID", "", "ZYNString", 0, "", 1, &StringGetter<&S::GetID>, &StringSetter<&S::SetID>, 0},
      {"Image", "", "ZYNPixelImage", 0, "", 0, &ObjectGetter<&S::GetImage>, &ObjectSetter<&S::SetImage, kPixelImage>,
       0},
      {"ColorizeBlackPixelTo", "", "ZYNVidColor", 1, "", 1, &ColorGetter, nullptr, 0},
  };
  static const ZYNSYPMetaClassBuilderPropertyStruct_int integers[] = {
      {"ImageAvailability", "", "int", 1, "bool", 1, &IntegerGetter<&S::GetImageAvailability>, nullptr, 0},
      {"SymbolAvailability", "", "int", 1, "bool", 1, &IntegerGetter<&S::GetSymbolAvailability>, nullptr, 0},
  };
  // Font is read through GetFont, so the value read back can differ from the name written.
  static const ZYNSYPMetaClassBuilderPropertyStruct_ZYNUnicodeString texts[] = {
      {"SymbolUnicodeChar", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&S::GetSymbolUnicodeChar>,
       &TextSetter<&S::SetSymbolUnicodeChar>, 0},
      {"Font", "", "ZYNUnicodeString", 0, "", 1, &TextGetter<&S::GetFont>, &TextSetter<&S::SetFont>, 0},
      {"ShortHelp", "", "ZYNUnicodeString", 1, "", 1, &TextGetter<&S::GetShortHelp>, nullptr, 0},
  };
  // The counts must match the rows of the three arrays above, so a new row needs its count raised
  // too.
  SetProperties(3, general);
  SetProperties_int(2, integers);
  SetProperties_ZYNUnicodeString(3, texts);
  CreateMetaClass(&fctCreateZYNQrlFlyoutDataItemEngSymb, nullptr);
}

ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetLabel() const { return _label; }
void ZYNQrlFlyoutDataItemEngSymb::SetLabel(const ZYNUnicodeString& label) { _label = label; }
ZYNUnicodeString ZYNQrlFlyoutDataItemEngSymb::GetSymbolUnicodeChar() const { return _symbolChar; }
void ZYNQrlFlyoutDataItemEngSymb::SetSymbolUnicodeChar(const ZYNUnicodeString& symbolChar) { _symbolChar = symbolChar; }
void ZYNQrlFlyoutDataItemEngSymb::SetFont(const ZYNUnicodeString& font) { _font = font; }
ZYNPixelImage* ZYNQrlFlyoutDataItemEngSymb::GetImage() const { return _image; }
unsigned char ZYNQrlFlyoutDataItemEngSymb::GetSymbolAvailability() const { return _symbolAvailability; }
// The complement of the symbol flag and not a test of _image.
unsigned char ZYNQrlFlyoutDataItemEngSymb::GetImageAvailability() const { return _symbolAvailability ? 0 : 1; }
