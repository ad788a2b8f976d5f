// The visual properties of the boundaries that a 2D-layout section draws
// between its sub-views: colour, line type and line width.
#pragma once

class ZYN2DLSectionBoundariesVP {
 public:
  ZYN2DLSectionBoundariesVP() = default;
  ZYN2DLSectionBoundariesVP(int red, int green, int blue, int type, int width)
      : _red(red), _green(green), _blue(blue), _type(type), _width(width) {}

  void GetColor(int& red, int& green, int& blue) const {
    red = _red;
    green = _green;
    blue = _blue;
  }
  void SetColor(int red, int green, int blue) {
    _red = red;
    _green = green;
    _blue = blue;
  }
  int GetLineType() const { return _type; }
  void SetLineType(int type) { _type = type; }
  int GetLineWidth() const { return _width; }
  void SetLineWidth(int width) { _width = width; }

  bool operator==(const ZYN2DLSectionBoundariesVP&) const = default;

 private:
  int _red = 0, _green = 0, _blue = 0;
  int _type = 1;
  int _width = 1;
};
