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

 private:
  int _width;
  int _height;
  std::vector<std::uint8_t> _rgba;
};
