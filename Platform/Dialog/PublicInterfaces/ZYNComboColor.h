// The colour chooser: a palette of colours in an inner combo.
#pragma once

#include <vector>

#include "ZYNDlgComboWidget.h"

class ZYNComboColor : public ZYNDlgComboWidget {
  ZYN_DECLARE_CLASS(ZYNComboColor)
 public:
  ZYNComboColor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);
  // With the toolkit's six further arguments: the colour of the first line
  // (red, green, blue) and three option flags.
  ZYNComboColor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int red, int green, int blue, int option1,
                int option2, int option3);

  // Stand-in side: the six further arguments given (all -1 without them).
  const std::vector<int>& GetCreationArguments() const { return _arguments; }

  // Selects the colour; a colour missing from the palette is added at its end
  // first.
  void SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue);
  // 1 with the selected colour, 0 when none is selected.
  int GetSelectedColor(unsigned int& red, unsigned int& green, unsigned int& blue) const;

 protected:
  ~ZYNComboColor() override = default;

 private:
  struct Color {
    unsigned int red, green, blue;
  };
  void AddColor(const Color& color);
  std::vector<Color> _colors;
  std::vector<int> _arguments = std::vector<int>(6, -1);
};
