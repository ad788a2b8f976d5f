// A one-line text label with its font, crop policy and colour.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidWidget.h"

// Colour roles of the widget palette.
enum ZYNVidPaletteRole : int {
  ZYNVidPaletteBackground = 0,
  ZYNVidPaletteForeground = 1,
  ZYNVidPaletteBase = 2,
  ZYNVidPaletteHighlight = 3,
};

// A colour taken from the palette: `blend` of the first role mixed with the
// rest of the second one, with an alpha from 0 to 255.
struct ZYNVidPaletteColor {
  double blend = 1.0;
  int alpha = 255;
  ZYNVidPaletteRole first = ZYNVidPaletteForeground;
  ZYNVidPaletteRole second = ZYNVidPaletteForeground;

  ZYNVidPaletteColor() = default;
  ZYNVidPaletteColor(double b, int a, ZYNVidPaletteRole r1, ZYNVidPaletteRole r2)
      : blend(b), alpha(a), first(r1), second(r2) {}
  bool operator==(const ZYNVidPaletteColor&) const = default;
};

// How a text too long for its room is cut.
constexpr int ZYNVidCropNone = 0;
constexpr int ZYNVidCropRight = 1;
constexpr int ZYNVidCropLeft = 2;

class ZYNVidLabel : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidLabel)
 public:
  using ZYNVidWidget::ZYNVidWidget;

  void SetText(const ZYNUnicodeString& text) { _text = text; }
  const ZYNUnicodeString& GetText() const { return _text; }
  void SetCaptionFont(bool on) { _captionFont = on; }
  bool HasCaptionFont() const { return _captionFont; }
  void SetCropPolicy(int policy) { _cropPolicy = policy; }
  int GetCropPolicy() const { return _cropPolicy; }
  void SetTextColor(const ZYNVidPaletteColor& color) {
    _textColor = color;
    _hasTextColor = true;
  }
  // False until a colour is set: the label then uses the palette's default.
  bool HasTextColor() const { return _hasTextColor; }
  const ZYNVidPaletteColor& GetTextColor() const { return _textColor; }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  ZYNUnicodeString _text;
  bool _captionFont = false;
  int _cropPolicy = ZYNVidCropRight;
  ZYNVidPaletteColor _textColor;
  bool _hasTextColor = false;
};
