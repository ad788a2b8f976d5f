// A colour of the styled widgets: its bytes, a float component and two
// palette colour roles that the style sheet resolves.
#pragma once

#include "ZYNVidRGB.h"

class ZYNVidColor {
 public:
  ZYNVidColor() = default;
  ZYNVidColor(const ZYNVidRGB& rgb, float component, int role, int secondRole)
      : _rgb(rgb), _component(component), _role(role), _secondRole(secondRole) {}
  const ZYNVidRGB& GetRGB() const { return _rgb; }
  float GetComponent() const { return _component; }
  int GetRole() const { return _role; }
  int GetSecondRole() const { return _secondRole; }
  bool operator==(const ZYNVidColor&) const = default;

 private:
  ZYNVidRGB _rgb;
  float _component = 0.f;
  int _role = 0;
  int _secondRole = 0;
};
