// The drawing support of a printer: what it paints before the representation.
#pragma once

class ZYNSupport {
 public:
  // Components 0 to 1.
  void SetBackgroundColor(float red, float green, float blue) {
    _color[0] = red, _color[1] = green, _color[2] = blue;
    _hasBackground = true;
  }
  bool HasBackground() const { return _hasBackground; }
  const float* GetBackgroundColor() const { return _color; }

 private:
  float _color[3] = {0, 0, 0};
  bool _hasBackground = false;
};
