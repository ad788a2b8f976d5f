/*
 * Fetches what a panel needs to show a drafting standard's engineering symbols: raw image data,
 * pixel images, flyout items and the font name of a text. The symbol data comes from the
 * standard's annotation data. The image code is the contract between the methods:
 * ZYNQrlSymbolImageFile means the bytes are the base name of an image file, S_OK means they are
 * decoded pixels, so a caller tests the code before it uses the buffer. The caller owns that
 * buffer and frees it with delete[], as Data does here.
 */
#include "ZYNDrwEngineeringSymbolsUIServices.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ZYNCodePage.h"
#include "ZYNDrwFontList.h"
#include "ZYNDrwTextGroup.h"
#include "ZYNEnv.h"
#include "ZYNGetImagePathName.h"
#include "ZYNIDftAnnDataFromStd.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDftText.h"
#include "ZYNIDrwPrivateText.h"
#include "ZYNIDrwSubString.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlSymbolImageData.h"
#include "ZYNSettingRepository.h"

namespace {
// Read once, when the program's static objects are initialised: setting the variable later changes
// nothing. Only its presence is tested, not its value.
const bool g_refineSymbolFont = ZYNGetEnv("ZYN_SymbolFontName_LA") != nullptr;

// Answers of the refined font name: only symbols of the standard's fonts,
// or fonts that differ.
constexpr HRESULT kOnlySymbolFonts = 0x00040201;
// Both codes have the failure bit clear, so SUCCEEDED accepts them; a caller that wants to tell
// the cases apart compares the code itself.
constexpr HRESULT kMixedFonts = 0x00040202;

using Data = std::unique_ptr<unsigned char[]>;

// The standard's annotation data; null (reported) for a null standard or one
// without it.
ZYNIDftAnnDataFromStd_var AnnotationDataOf(const ZYNIDftStandard* standard) {
  ZYNBaseUnknown_var object(static_cast<ZYNBaseUnknown*>(const_cast<ZYNIDftStandard*>(standard)));
  ZYNIDftAnnDataFromStd_var data(object);
  if (!data) ZYNQRL_ASSERT_NULL_HANDLER();
  return data;
}

// The image of a symbol's file (the caller's reference), or null.
ZYNPixelImage* ImageFromFile(const unsigned char* data, unsigned int length) {
  // A name refused by ZYNQrlSymbolImagePath arrives as a null string and ends as a null image,
  // without CreateFromFile being called.
  const ZYNUnicodeString path = ZYNQrlSymbolImagePath(ZYNQrlSymbolBaseName(data, length));
  return path.IsNull() ? nullptr : ZYNPixelImage::CreateFromFile(path, 1, 0);
}
}  // namespace

ZYNUnicodeString ZYNQrlSymbolBaseName(const unsigned char* data, unsigned int length) {
  // The bytes carry no terminator, so the length alone bounds the string.
  if (!data || length == 0) return ZYNUnicodeString();
  return ZYNUnicodeString(std::string(reinterpret_cast<const char*>(data), length));
}

ZYNUnicodeString ZYNQrlSymbolImagePath(const ZYNUnicodeString& baseName) {
  // Only a plain file name goes on to the lookup: "flat" becomes "flat.bmp", while "a/b" gives a
  // null string, as does a name with a NUL inside.
  for (char16_t c : baseName.u16())
    if (c == u'/' || c == u'\\' || c == u'\0') return ZYNUnicodeString();
  return ZYNGetImagePathName(ZYNUnicodeString(baseName.ToUTF8() + ".bmp"));
}

// data and length are left untouched on the failures raised here, so callers set them to null and
// 0 first. normalSize is purely an output: it starts at 1, and only a nonzero readIconSize lets
// the IconSize setting change it.
HRESULT ZYNDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(const ZYNIDftStandard* standard,
                                                                      const ZYNUnicodeString& symbol,
                                                                      unsigned char*& data, unsigned int& length,
                                                                      unsigned char& normalSize,
                                                                      unsigned char readIconSize) {
  normalSize = 1;
  if (readIconSize) {
    ZYNSettingRepository* repository = ZYNSettingRepository::GetRepository("FrameGeneral", 1);
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    // Preset, so that a read that leaves the text alone selects the normal image. Any text other
    // than "normal" selects the small one.
    ZYNString size("normal");
    repository->ReadAttr("IconSize", &size);
    normalSize = size == "normal" ? 1 : 0;
  }
  ZYNIDftAnnDataFromStd_var annotationData = AnnotationDataOf(standard);
  if (!annotationData) return E_UNEXPECTED;
  ZYNUnicodeString small, normal;
  const HRESULT hr = annotationData->GetSymbolImageData(symbol, small, normal);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const ZYNUnicodeString& chosen = normalSize ? normal : small;
  if (hr == ZYNQrlSymbolImageFile) {
    // The 8-bit text's own length: a character outside ASCII takes more
    // than one byte.
    const std::string name = chosen.ToUTF8();
    // An empty name gives a one-byte buffer with length 0, which ZYNQrlSymbolBaseName later treats
    // as no name.
    auto* copy = new (std::nothrow) unsigned char[name.empty() ? 1 : name.size()];
    if (!copy) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    std::memcpy(copy, name.data(), name.size());
    data = copy;
    length = static_cast<unsigned int>(name.size());
    return hr;
  }
  // Here the chosen text is Base64 of the pixels, and the conversion's code becomes the answer.
  // Other success codes go out below with no buffer set.
  if (hr == S_OK) return ZYNCodePage::ConvertFromBase64(ZYNString(chosen.ToUTF8()), data, length);
  return hr;
}

HRESULT ZYNDrwEngineeringSymbolsUIServices::CreatePixelImageFromEngineeringSymbol(const ZYNIDftStandard* standard,
                                                                                  const ZYNUnicodeString& symbol,
                                                                                  ZYNPixelImage*& image) {
  // Cleared first and set again only just before S_OK, so the caller finds null after any failure.
  image = nullptr;
  unsigned char* raw = nullptr;
  unsigned int length = 0;
  unsigned char normalSize = 1;
  // Asks for the user's icon size, so the side used below has to follow the normalSize that comes
  // back.
  const HRESULT hr = GetEngineeringSymbolImage(standard, symbol, raw, length, normalSize, 1);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  const Data data(raw);
  ZYNPixelImage* made = nullptr;
  if (hr == ZYNQrlSymbolImageFile) {
    made = ImageFromFile(data.get(), length);
  } else if (hr == S_OK) {
    const int side = normalSize ? ZYNQrlSymbolNormalSide : ZYNQrlSymbolSmallSide;
    // The pixel image is given no length, so a buffer too short for side by side pixels has to be
    // refused before an image is laid over it. A longer one passes.
    if (length < ZYNQrlSymbolImageBytes(side)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // The image over the pixels only borrows them, and they go below: the
    // caller gets a copy.
    auto* over = new (std::nothrow) ZYNPixelImage(data.get(), side, side, 4, 2);
    // A failed allocation or duplication leaves made null and is caught by the common check below.
    if (over) {
      made = over->Duplicate(4);
      over->Release();
    }
  }
  if (!made) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  image = made;
  return S_OK;
}

HRESULT ZYNDrwEngineeringSymbolsUIServices::GetListOfFlyoutDataItemEngSymb(
    ZYNIDftStandard* standard, ZYNListValZYNUnicodeString& symbols, ZYNOmxVector<ZYNQrlFlyoutDataItemEngSymb>& items,
    ZYNListValZYNUnicodeString& characters) {
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // symbols is both input and output, so the names are copied before it is emptied. It is refilled
  // with just the names that got an item. On a missing annotation data both lists therefore come
  // back empty.
  const ZYNListValZYNUnicodeString names = symbols;
  characters.RemoveAll();
  symbols.RemoveAll();
  ZYNIDftAnnDataFromStd_var annotationData = AnnotationDataOf(standard);
  if (!annotationData) return E_UNEXPECTED;
  for (int i = 1; i <= names.Size(); ++i) {
    const ZYNUnicodeString& name = names[i];
    ZYNUnicodeString font, character;
    if (FAILED(annotationData->GetSymbolFontAndCharacter(name, font, character))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    unsigned char* raw = nullptr;
    unsigned int length = 0;
    unsigned char normalSize = 1;
    // With readIconSize 0 the setting is not read and normalSize stays 1, so the length test below
    // can use the normal side.
    const HRESULT hr = GetEngineeringSymbolImage(standard, name, raw, length, normalSize, 0);
    const Data data(raw);
    // A symbol that cannot be shown is dropped and the loop goes on, so one bad entry does not
    // empty the whole flyout. The method still answers S_OK.
    if (FAILED(hr) || !data || (hr != S_OK && hr != ZYNQrlSymbolImageFile)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    const ZYNString id(name.ToUTF8());
    ZYNQrlFlyoutDataItemEngSymb* item = nullptr;
    if (hr == ZYNQrlSymbolImageFile) {
      ZYNPixelImage* image = ImageFromFile(data.get(), length);
      if (!image) {
        ZYNQRL_ASSERT_POINTER();
        continue;
      }
      item = new (std::nothrow) ZYNQrlFlyoutDataItemEngSymb(id, name, character, font, image);
      // Gives up this function's own reference, also when the item could not be allocated, which
      // is tested only further down.
      image->Release();
    } else {
      // The item reads a whole normal-size image from the pixels.
      if (length < ZYNQrlSymbolImageBytes(ZYNQrlSymbolNormalSide)) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      item = new (std::nothrow) ZYNQrlFlyoutDataItemEngSymb(id, name, character, font, data.get());
    }
    if (!item) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Reached only when nothing failed for this symbol, so the three lists grow together and their
    // new entries stay in the same order. items is not emptied at the start: indexes match across
    // the lists only if it came in empty.
    items.Append(item);
    item->Release();
    symbols.Append(name);
    characters.Append(character);
  }
  return S_OK;
}

// The plain answer is the font held by the text properties. With the refinement on, the text
// groups in the edited range are compared instead: a symbol counts with its font from the
// standard, other text with its own. The first font found is the name returned, and the code tells
// the rest: fonts A and A give A with S_OK or kOnlySymbolFonts, A and B give A with kMixedFonts.
HRESULT ZYNDrwEngineeringSymbolsUIServices::GetFontName(const ZYNIDrwTextProperties_var& properties,
                                                        ZYNUnicodeString& fontName) {
  if (!properties) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Fills fontName already, so the early returns of read below leave a usable plain answer.
  const HRESULT read = properties->GetTextFont(fontName);
  if (FAILED(read) || !g_refineSymbolFont) return read;

  ZYNIDrwSubString_var subString(properties);
  if (!subString) return read;
  int first = 0, last = 0;
  subString->GetSubStringRange(first, last, 0);
  // The first call only decides whether there is a range; the positions used from here on come
  // from the second. An empty range, such as 3 to 3, keeps the plain font.
  const bool ranged = first != 0 || last != 0;
  first = last = 0;
  subString->GetSubStringRange(first, last, 1);
  if (ranged && first == last) return read;

  ZYNIDftText_var text(properties);
  if (!text) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown* rangeRaw = nullptr;
  text->GetRangeText(rangeRaw, first, last);
  ZYNBaseUnknown_var range;
  range.Attach(rangeRaw);
  if (!range) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDrwPrivateText_var privateText(range);
  if (!privateText) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListPtr<ZYNDrwTextGroup> groups;
  privateText->GetTextGroups(groups);
  ZYNIDftElementWithStandard_var withStandard(properties);
  if (!withStandard) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown* standardRaw = nullptr;
  const HRESULT gotStandard = withStandard->GetElementStandard(standardRaw);
  ZYNBaseUnknown_var standard;
  // Attached before the code is tested, so a reference handed out with a failing code is released
  // too.
  standard.Attach(standardRaw);
  if (FAILED(gotStandard)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!standard) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDftAnnDataFromStd_var annotationData(standard);
  if (!annotationData) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Without this test an empty list would run past the loop and come out as kOnlySymbolFonts with
  // a null name.
  if (groups.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  ZYNDrwFontList* fontList = ZYNDrwFontList::sGetDrwFontList();
  ZYNUnicodeString firstFont;
  bool considered = false;
  bool ownFont = false;
  int previousEnd = 0;
  for (int i = 1; i <= groups.Size(); ++i) {
    const ZYNDrwTextGroup* group = groups[i];
    if (!group) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    const int end = group->GetEndPosition();
    // A group spans previousEnd to end. With groups ending at 4, 9 and 12 and a range of 5 to 9,
    // the first fails 4 > 5, the second passes, and the third fails 9 < 9. previousEnd has to move
    // on before the continue, or the next group would seem to start too early.
    const bool inRange = !ranged || (end > first && previousEnd < last);
    previousEnd = end;
    if (!inRange) continue;
    ZYNUnicodeString font;
    if (group->IsSymbolGroup()) {
      ZYNUnicodeString symbol, character;
      group->GetParam(ZYNDrwTextPropertySymbolName, symbol);
      if (SUCCEEDED(annotationData->GetSymbolFontAndCharacter(symbol, font, character))) {
        if (fontList && !font.IsNull()) font = fontList->ShortName(font);
      } else {
        // The failed call may have written to font; clearing it makes the group's own font step in
        // below.
        font = ZYNUnicodeString();
      }
    }
    if (font.IsNull()) {
      group->GetParam(ZYNDrwTextPropertyFontName, font);
      // One such group is enough for S_OK in place of kOnlySymbolFonts. A symbol for which the
      // standard gives no font counts here too.
      ownFont = true;
    }
    if (!considered) {
      firstFont = font;
      considered = true;
    } else if (!(font == firstFont)) {
      // The first difference settles the answer, so later groups are not looked at.
      fontName = firstFont;
      return kMixedFonts;
    }
  }
  fontName = firstFont;
  return ownFont ? S_OK : kOnlySymbolFonts;
}
