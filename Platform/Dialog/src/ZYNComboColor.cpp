/*
 * Offers colours in a combo list and reads the chosen one back as red, green and blue. Each colour
 * is stored in _colors and as one line of the inner combo, so a line's index is also the colour's
 * index. Lines added to or removed from the combo directly would break that match.
 */
#include "ZYNComboColor.h"

#include <string>

ZYN_IMPLEMENT_CLASS(ZYNComboColor, ZYNMetaKind_Class, ZYNDlgComboWidget::MetaObject(), "ZYNComboColor", "Dialog")

ZYNComboColor::ZYNComboColor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgComboWidget(parent, name, style) {
  static const Color palette[] = {{0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {0, 255, 0},    {0, 0, 255},
                                  {255, 255, 0}, {255, 0, 255},   {0, 255, 255}, {128, 128, 128}};
  for (const Color& c : palette) AddColor(c);
}

ZYNComboColor::ZYNComboColor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int red, int green, int blue,
                             int option1, int option2, int option3)
    : ZYNComboColor(parent, name, style) {
  _arguments = {red, green, blue, option1, option2, option3};
}

void ZYNComboColor::AddColor(const Color& color) {
  _colors.push_back(color);
  // The line shows the components; the stand-in draws no swatch.
  GetCombo()->SetLine(ZYNUnicodeString(std::to_string(color.red) + "," + std::to_string(color.green) + "," +
                                       std::to_string(color.blue)));
}

// A colour not yet listed is added at the end, where `at` already points: with just the nine
// palette colours, a new one gets index 9.
void ZYNComboColor::SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue) {
  std::size_t at = 0;
  while (at < _colors.size() && (_colors[at].red != red || _colors[at].green != green || _colors[at].blue != blue))
    ++at;
  if (at == _colors.size()) AddColor({red, green, blue});
  GetCombo()->SetSelect(static_cast<int>(at));
}

int ZYNComboColor::GetSelectedColor(unsigned int& red, unsigned int& green, unsigned int& blue) const {
  int index = GetCombo()->GetSelect();
  // With no selection the index is -1; the caller's three values then stay untouched.
  if (index < 0 || index >= static_cast<int>(_colors.size())) return 0;
  const Color& c = _colors[static_cast<std::size_t>(index)];
  red = c.red;
  green = c.green;
  blue = c.blue;
  return 1;
}
