// Background fills and insertions of pixel images.
#include <algorithm>
#include <cmath>
#include <memory>

#include "ZYNPixelImage.h"

namespace {
std::uint8_t Byte(float value) {
  // The range is cut to 0..1 and the product truncated: 0.5 gives 127, and 2 gives 255.
  if (!(value > 0)) return 0;  // NaN too
  return static_cast<std::uint8_t>(std::min(value, 1.0f) * 255);
}

struct Releaser {
  // The image is reference counted, so the smart pointer must release it and not delete it.
  void operator()(ZYNPixelImage* image) const { image->Release(); }
};
}  // namespace

// Overwrites every pixel with the opaque colour, so it has to come before the insertions. Returns
// -1 for another mode, another format or a borrowed buffer.
int ZYNPixelImage::ModifyBgColor(int mode, float red, float green, float blue) {
  if (mode != 1 || _format != FormatRGBA || _borrowed) return -1;
  const std::uint8_t rgba[4] = {Byte(red), Byte(green), Byte(blue), 255};
  const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
  _rgba.resize(count * 4);
  for (std::size_t i = 0; i < count * 4; i += 4) std::copy(rgba, rgba + 4, _rgba.begin() + static_cast<long>(i));
  return 0;
}

// Option 0 replaces the pixels, alpha included, and option 1 blends the image over them. An image
// that lies wholly outside changes nothing and still returns 0.
int ZYNPixelImage::InsertPixelImage(int x, int y, const ZYNPixelImage* image, int option) {
  if (!image || (option != 0 && option != 1) || _format != FormatRGBA || _borrowed) return -1;
  // The source read as RGBA whatever its format.
  std::unique_ptr<ZYNPixelImage, Releaser> converted;
  const std::uint8_t* source = nullptr;
  if (image->GetPixelFormat() == FormatRGBA) {
    source = image->GetRawPixels();
  } else {
    converted.reset(image->Duplicate(FormatRGBA));
    if (!converted) return -1;
    source = converted->GetRawPixels();
  }
  const int w = image->GetWidth(), h = image->GetHeight();
  if (!source || w <= 0 || h <= 0) return 0;
  const std::size_t own = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
  if (_rgba.size() < own) _rgba.resize(own);
  // Clipped in 64 bits: a far offset cannot overflow.
  const long long x0 = std::max<long long>(0, x), y0 = std::max<long long>(0, y);
  // With x = -3, w = 10 and a target 5 wide, tx runs from 0 to 4 and reads source columns 3 to 7.
  const long long x1 = std::min<long long>(_width, static_cast<long long>(x) + w);
  const long long y1 = std::min<long long>(_height, static_cast<long long>(y) + h);
  for (long long ty = y0; ty < y1; ++ty)
    for (long long tx = x0; tx < x1; ++tx) {
      const std::uint8_t* in = source + ((ty - y) * w + (tx - x)) * 4;
      std::uint8_t* out = _rgba.data() + (ty * _width + tx) * 4;
      if (option == 0) {
        std::copy(in, in + 4, out);
        continue;
      }
      const unsigned a = in[3];
      // Weighted by the source's alpha: 200 over 100 with a = 128 gives (25600 + 12700) / 255 =
      // 150.
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * a + out[c] * (255 - a)) / 255);
      out[3] = static_cast<std::uint8_t>(a + out[3] * (255 - a) / 255);
    }
  return 0;
}
