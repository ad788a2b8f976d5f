// Services over the engineering symbols of a drafting standard: their image
// data, a pixel image of one, the fly-out items of a list of them, and the
// font of the selected characters of a text.
#pragma once

#include "ZYNIDftStandard.h"
#include "ZYNIDrwTextProperties.h"
#include "ZYNLists.h"
#include "ZYNOmxVector.h"
#include "ZYNPixelImage.h"
#include "ZYNQrlFlyoutDataItemEngSymb.h"

class ZYNDrwEngineeringSymbolsUIServices {
 public:
  // The symbol's image data in the normal size (22 pixels) or, when
  // `readIconSize` is set and the "IconSize" setting of "FrameGeneral" is not
  // "normal", the small one (16 pixels); `normalSize` tells which. 0: `data`
  // holds `length` bytes of raw pixels (three per pixel); 0x00040201: the
  // base name of an image file as UTF-8 (no terminating zero). The caller
  // frees `data` with delete[]. Another non-negative answer gives no data.
  static HRESULT GetEngineeringSymbolImage(const ZYNIDftStandard* standard, const ZYNUnicodeString& symbol,
                                           unsigned char*& data, unsigned int& length, unsigned char& normalSize,
                                           unsigned char readIconSize);
  // A new image of the symbol (the caller's reference).
  static HRESULT CreatePixelImageFromEngineeringSymbol(const ZYNIDftStandard* standard, const ZYNUnicodeString& symbol,
                                                       ZYNPixelImage*& image);
  // Appends a fly-out item per symbol with usable data; `symbols` and
  // `characters` are rewritten to stay parallel to the items appended.
  static HRESULT GetListOfFlyoutDataItemEngSymb(ZYNIDftStandard* standard, ZYNListValZYNUnicodeString& symbols,
                                                ZYNOmxVector<ZYNQrlFlyoutDataItemEngSymb>& items,
                                                ZYNListValZYNUnicodeString& characters);
  // The font of the text or of its selected characters; with
  // "ZYN_SymbolFontName_LA" set at load, refined to the standard's symbol
  // fonts: 0x00040201 when only symbols are selected, 0x00040202 when the
  // selection mixes fonts.
  static HRESULT GetFontName(const ZYNIDrwTextProperties_var& properties, ZYNUnicodeString& fontName);
};
