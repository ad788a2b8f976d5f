/*
 * Turns palette indices into 0xRRGGBBAA colours and picks between the palette and a set's own
 * colour.
 */
#include "ZYNGraphicAttributeSet.h"

std::uint32_t ZYNGraphicAttributeSet::PaletteColor(int index) {
  if (index >= 0 && index < 216) {
    const std::uint32_t step[] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    const auto i = static_cast<std::uint32_t>(index);
    // The index in base 6: 37 is 1, 0, 1 and gives 0x330033FF.
    return step[i / 36] << 24 | step[i / 6 % 6] << 16 | step[i % 6] << 8 | 0xFF;
  }
  if (index >= 216 && index < 253) {
    const auto grey = static_cast<std::uint32_t>((index - 216) * 255 / 36);
    return grey << 24 | grey << 16 | grey << 8 | 0xFF;
  }
  if (index == 253) return 0x000000FF;
  if (index == 254) return 0xFFFFFFFF;
  return 0;
}

std::uint32_t ZYNGraphicAttributeSet::GetDrawnColor() const {
  // Outside 0..254 the set's own colour counts.
  return _index >= 0 && _index < 255 ? PaletteColor(_index) : _rgba;
}
