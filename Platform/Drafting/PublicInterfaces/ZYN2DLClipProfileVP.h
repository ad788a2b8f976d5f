// The visual properties of the profile that a 2D-layout clipping draws
// around the clipped view: colour, line width, line type and whether it is
// shown.
#pragma once

class ZYN2DLClipProfileVP {
 public:
  ZYN2DLClipProfileVP() = default;
  ZYN2DLClipProfileVP(int red, int green, int blue, int width, int type, bool display)
      : _red(red), _green(green), _blue(blue), _width(width), _type(type), _display(display) {}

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
  int GetLineWidth() const { return _width; }
  void SetLineWidth(int width) { _width = width; }
  int GetLineType() const { return _type; }
  void SetLineType(int type) { _type = type; }
  bool GetDisplay() const { return _display; }
  void SetDisplay(bool display) { _display = display; }

  bool operator==(const ZYN2DLClipProfileVP&) const = default;

 private:
  int _red = 0, _green = 0, _blue = 0;
  int _width = 1;
  int _type = 1;
  bool _display = false;
};
