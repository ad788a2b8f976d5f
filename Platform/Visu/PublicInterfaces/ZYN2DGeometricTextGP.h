// A text primitive drawn in model units: `size` high, laid out around its
// position by a horizontal (0 left, 1 centre, 2 right) and a vertical option
// (0 top, 1 middle, 2 base line, 3 bottom). The further arguments are the
// platform's (path, font, spacing, clipping, colour mask); the stand-in keeps
// them as given.
#pragma once

#include <vector>

#include "ZYN2DCustomRep.h"

class ZYNFont;

class ZYN2DGeometricTextGP : public ZYN2DGP {
 public:
  ZYN2DGeometricTextGP(const ZYNUnicodeString& text, const float (&position)[2], float size, int horizontal,
                       int vertical, int path, ZYNFont* font, int first, int second, int clipping, int third,
                       int fourth, int fifth, unsigned int mask);
  const ZYNUnicodeString& GetText() const { return _text; }
  float GetX() const { return _position[0]; }
  float GetY() const { return _position[1]; }
  float GetSize() const { return _size; }
  int GetHorizontalLayout() const { return _horizontal; }
  int GetVerticalLayout() const { return _vertical; }
  // The other arguments in the order given (the font as 0 or 1).
  const std::vector<long long>& GetOptions() const { return _options; }
  // The text's box as its four corners counter-clockwise from the lower
  // left: x, y of each in turn. The stand-in's glyphs are 0.6 size wide.
  void GetBoundingBox(float (&corners)[8]) const;
  ZYN2DBoundingBox GetBoundingBox() const override;

 private:
  ZYNUnicodeString _text;
  float _position[2];
  float _size;
  int _horizontal;
  int _vertical;
  std::vector<long long> _options;
};
