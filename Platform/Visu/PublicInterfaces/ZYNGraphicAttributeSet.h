// The graphic attributes of a representation: a colour index into the fixed
// 256-colour palette (255: the attribute's own RGBA colour), line type and
// thickness; the two packed attribute words and the visual priority that
// drafting graphics set.
#pragma once

#include <cstdint>

class ZYNGraphicAttributeSet {
 public:
  // The platform's defaults: index 253, RGBA 0x000000FF, line type 1,
  // thickness 1, both words 0.
  ZYNGraphicAttributeSet() = default;
  ZYNGraphicAttributeSet(unsigned int first, unsigned int second) : _words{first, second} {}

  void SetColor(int index) { _index = index; }
  void SetColorRGBA(std::uint32_t rgba) { _rgba = rgba; }
  void SetLineType(int lineType) { _lineType = lineType; }
  void SetThickness(int thickness) { _thickness = thickness; }
  int GetColor() const { return _index; }
  std::uint32_t GetColorRGBA() const { return _rgba; }
  int GetLineType() const { return _lineType; }
  int GetThickness() const { return _thickness; }
  // The colour drawn: the palette's for indices 0 to 254, the RGBA colour for
  // 255 and any index outside the palette.
  std::uint32_t GetDrawnColor() const;

  // Word 0 or 1; 0 for any other index.
  unsigned int GetWord(int index) const { return index == 0 || index == 1 ? _words[index] : 0u; }
  // Ignored for an index other than 0 or 1.
  void SetWord(int index, unsigned int value) {
    if (index == 0 || index == 1) _words[index] = value;
  }
  int GetVisualPriority() const { return _priority; }
  void SetVisualPriority(int priority) { _priority = priority; }

  bool operator==(const ZYNGraphicAttributeSet&) const = default;

  // The fixed palette: a 6x6x6 colour cube (0-215), greys (216-252), black
  // (253), white (254); 255 stands for the attribute's own colour.
  static std::uint32_t PaletteColor(int index);

 private:
  int _index = 253;
  std::uint32_t _rgba = 0x000000FF;
  int _lineType = 1;
  int _thickness = 1;
  unsigned int _words[2] = {0, 0};
  int _priority = 0;
};
