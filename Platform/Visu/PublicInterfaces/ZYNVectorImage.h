// A vector image: line segments over the unit square, drawn at a size. Its
// file is text: a first line "ZYNVECTOR 1", then one "L x1 y1 x2 y2" line per
// segment (coordinates from 0 to 1, y up); blank lines and lines starting with
// '#' are skipped.
#pragma once

#include <array>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNVectorImage : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNVectorImage)
 public:
  explicit ZYNVectorImage(std::vector<std::array<float, 4>> segments);
  // The image of the file (a reference the caller owns); null when the file
  // is missing or not a vector image.
  static ZYNVectorImage* CreateFromFile(const ZYNUnicodeString& path);
  void SetSize(double width, double height);
  double GetWidth() const { return _width; }
  double GetHeight() const { return _height; }
  const std::vector<std::array<float, 4>>& GetSegments() const { return _segments; }

 private:
  std::vector<std::array<float, 4>> _segments;
  double _width = 1.0;
  double _height = 1.0;
};
