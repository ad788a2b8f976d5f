// A colour of the styled widgets as four bytes: red, green, blue and a
// fourth byte for opacity.
#pragma once

struct ZYNVidRGB {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  unsigned char fourth = 0;
  bool operator==(const ZYNVidRGB&) const = default;
};
