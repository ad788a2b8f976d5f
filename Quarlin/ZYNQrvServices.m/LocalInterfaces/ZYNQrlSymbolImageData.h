// What the symbol services and the symbol icon box share about a symbol's
// image data: the image sizes, the bytes raw pixels need, and the file an
// image's base name stands for.
#pragma once

#include "ZYNUnicodeString.h"

// Sides of the square symbol images, in pixels.
inline constexpr int ZYNQrlSymbolNormalSide = 22;
inline constexpr int ZYNQrlSymbolSmallSide = 16;
// The answer of the image data that names an image file instead of pixels.
inline constexpr HRESULT ZYNQrlSymbolImageFile = 0x00040201;

// Bytes of raw pixels (the platform's format 4: red, green, blue) that a
// square image of that side reads.
inline constexpr unsigned int ZYNQrlSymbolImageBytes(int side) {
  return static_cast<unsigned int>(side) * static_cast<unsigned int>(side) * 3u;
}

// The base name that `length` bytes of UTF-8 data hold.
ZYNUnicodeString ZYNQrlSymbolBaseName(const unsigned char* data, unsigned int length);
// The path of the symbol's image file (base name and ".bmp") along the image
// path; empty when there is none, or when the base name is not a plain file
// name (a path separator would lead out of the image folders).
ZYNUnicodeString ZYNQrlSymbolImagePath(const ZYNUnicodeString& baseName);
