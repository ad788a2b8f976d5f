// A raster image: width x height pixels, rows from the top. Images made from
// RGBA data or files hold four bytes per pixel (red, green, blue, alpha); an
// image made over raw pixels keeps their pixel format.
#pragma once

#include <cstdint>
#include <vector>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNPixelImage : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNPixelImage)
 public:
  ZYNPixelImage(int width, int height, std::vector<std::uint8_t> rgba);

  // Pixel formats of raw buffers: one grey byte; red, green, blue and alpha;
  // red, green and blue.
  static constexpr int FormatGrey = 2;
  static constexpr int FormatRGBA = 3;
  static constexpr int FormatRGB = 4;
  // Pixel ownership of raw buffers: the image copies them; takes over a buffer
  // made with new[]; or reads the caller's buffer in place, which must outlive
  // the image.
  static constexpr int OwnershipCopy = 0;
  static constexpr int OwnershipTake = 1;
  static constexpr int OwnershipBorrow = 2;
  // An image over width x height raw pixels of the format. Null pixels, an
  // unknown format or a negative size give an empty image.
  ZYNPixelImage(unsigned char* pixels, int width, int height, int format, int ownership);

  // The image read from a file (PNG, BMP, JPEG, GIF, ...), converted to RGBA;
  // the caller owns the reference. Null when the file is missing or not an
  // image.
  static ZYNPixelImage* CreateFromFile(const ZYNUnicodeString& path, int, int);

  void GetSize(int& width, int& height) const {
    width = _width;
    height = _height;
  }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  // The RGBA pixels of an image that holds its own pixels in format 3; empty
  // for any other image (take a Duplicate in format 3 to read those).
  const std::vector<std::uint8_t>& GetPixels() const;
  int GetPixelFormat() const { return _format; }
  // The pixels in the image's format, borrowed or not; null for an empty image.
  const std::uint8_t* GetRawPixels() const;
  // A new image (the caller's reference) holding a copy of the pixels
  // converted to the format; null for an unknown format.
  ZYNPixelImage* Duplicate(int format) const;
  // Makes every pixel that has the colour of the pixel at `index` (counted
  // row by row) fully transparent: 0 when done; -1 for an image without
  // alpha or an index outside it, which change nothing.
  int SetTransparency(int index);
  // Mode 1 paints every pixel opaque in the colour (components 0 to 1, taken
  // as value times 255, truncated; clamped, NaN as 0): 0 when done; -1 for
  // another mode or an image that does not hold its own RGBA pixels.
  int ModifyBgColor(int mode, float red, float green, float blue);
  // Puts `image` with its top-left corner at (x, y), clipped to this image:
  // option 0 copies its pixels, option 1 blends them over by their alpha.
  // 0 when done; -1 for a null image, another option or a target that does
  // not hold its own RGBA pixels.
  int InsertPixelImage(int x, int y, const ZYNPixelImage* image, int option);
  // The size of a pixel in model units where the image is drawn (1 by 1 at
  // first).
  void SetXPixelSize(double size) { _xPixelSize = size; }
  void SetYPixelSize(double size) { _yPixelSize = size; }
  double GetXPixelSize() const { return _xPixelSize; }
  double GetYPixelSize() const { return _yPixelSize; }

 private:
  int _width;
  int _height;
  std::vector<std::uint8_t> _rgba;  // own pixels, in `_format`
  const std::uint8_t* _borrowed = nullptr;
  int _format = FormatRGBA;
  double _xPixelSize = 1.0;
  double _yPixelSize = 1.0;
};
