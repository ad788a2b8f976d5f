// A raster image: width x height pixels of four bytes, red, green, blue and
// alpha, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNPixelImage : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNPixelImage)
 public:
  ZYNPixelImage(int width, int height, std::vector<std::uint8_t> rgba);

  // The image read from a file (PNG, BMP, JPEG, GIF, ...), converted to RGBA;
  // the caller owns the reference. Null when the file is missing or not an
  // image.
  static ZYNPixelImage* CreateFromFile(const ZYNUnicodeString& path, int, int);

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  const std::vector<std::uint8_t>& GetPixels() const { return _rgba; }
  // The size of a pixel in model units where the image is drawn (1 by 1 at
  // first).
  void SetXPixelSize(double size) { _xPixelSize = size; }
  void SetYPixelSize(double size) { _yPixelSize = size; }
  double GetXPixelSize() const { return _xPixelSize; }
  double GetYPixelSize() const { return _yPixelSize; }

 private:
  int _width;
  int _height;
  std::vector<std::uint8_t> _rgba;
  double _xPixelSize = 1.0;
  double _yPixelSize = 1.0;
};
