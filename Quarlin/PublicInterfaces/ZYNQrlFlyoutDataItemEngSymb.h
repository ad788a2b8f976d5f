// A fly-out item for an engineering symbol of a drafting standard: drawn as
// a glyph of the symbol's font when the font resolves, else as an image.
#pragma once

#include "ZYNPixelImage.h"
#include "ZYNQrlFlyoutDataItem.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"
#include "ZYNVidColor.h"

class ZYNQrlFlyoutDataItemEngSymb : public ZYNQrlFlyoutDataItem {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemEngSymb)
 public:
  ZYNQrlFlyoutDataItemEngSymb() = default;
  // Without a glyph, the image is made from 22 x 22 raw pixels (format 4),
  // which the caller keeps.
  ZYNQrlFlyoutDataItemEngSymb(const ZYNString& id, const ZYNUnicodeString& label, const ZYNUnicodeString& symbolChar,
                              const ZYNUnicodeString& font, unsigned char* pixels);
  // Without a glyph, the item keeps a duplicate of the image; the caller
  // keeps its own reference.
  ZYNQrlFlyoutDataItemEngSymb(const ZYNString& id, const ZYNUnicodeString& label, const ZYNUnicodeString& symbolChar,
                              const ZYNUnicodeString& font, ZYNPixelImage* image);

  ZYNUnicodeString GetLabel() const;
  void SetLabel(const ZYNUnicodeString& label);
  ZYNUnicodeString GetSymbolUnicodeChar() const;
  void SetSymbolUnicodeChar(const ZYNUnicodeString& symbolChar);
  // The setters leave the form as it was chosen.
  void SetFont(const ZYNUnicodeString& font);
  // The name of the font that draws the symbol character; empty when the
  // stored font does not resolve to one.
  ZYNUnicodeString GetFont() const;
  // No reference added.
  ZYNPixelImage* GetImage() const;
  // Null is reported and changes nothing.
  void SetImage(ZYNPixelImage* image);
  unsigned char GetSymbolAvailability() const;
  unsigned char GetImageAvailability() const;
  // The palette colour the style sheet draws a symbol image's black pixels
  // in.
  ZYNVidColor GetColorizeBlackPixelTo() const;

  ZYNUnicodeString GetShortHelp() override;
  ZYNUnicodeString GetStyleSheet() override;
  ZYNUnicodeString GetUsualDataTemplate(int kind) override;
  ZYNUnicodeString GetTopLineDataTemplate(int kind) override;

 protected:
  ~ZYNQrlFlyoutDataItemEngSymb() override;

 private:
  void Store(const ZYNString& id, const ZYNUnicodeString& label, const ZYNUnicodeString& symbolChar,
             const ZYNUnicodeString& font);
  // Keeps a duplicate of the image in format 3 with its transparency set.
  void KeepDuplicate(const ZYNPixelImage& image);

  ZYNUnicodeString _label;
  ZYNUnicodeString _font;
  ZYNUnicodeString _symbolChar;
  ZYNPixelImage* _image = nullptr;
  unsigned char _symbolAvailability = 0;
};

ZYNBaseUnknown* fctCreateZYNQrlFlyoutDataItemEngSymb();
