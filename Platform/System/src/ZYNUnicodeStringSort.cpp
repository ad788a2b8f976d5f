#include "ZYNUnicodeString.h"

namespace {
// The base letter of a Latin-1 letter with an accent, and the ASCII
// character of a full-width form; everything else as it is.
char16_t Fold(char16_t c) {
  static const char kLatin1[] =
      "AAAAAAACEEEEIIII"   // U+00C0..U+00CF
      "DNOOOOO*OUUUUYTs"   // U+00D0..U+00DF
      "aaaaaaaceeeeiiii"   // U+00E0..U+00EF
      "dnooooo/ouuuuyty";  // U+00F0..U+00FF
  if (c >= 0xC0 && c <= 0xFF) {
    // The multiplication and division signs and the thorns and sharp s keep
    // their own places.
    if (c == 0xD7 || c == 0xF7 || c == 0xDE || c == 0xFE || c == 0xDF) return c;
    return static_cast<char16_t>(kLatin1[c - 0xC0]);
  }
  if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFF01 + 0x21);
  return c;
}
}  // namespace

int ZYNUnicodeString::SortCompare(const ZYNUnicodeString& other, int mode) const {
  const std::u16string& a = _text;
  const std::u16string& b = other._text;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char16_t x = mode == 1 ? Fold(a[i]) : a[i];
    char16_t y = mode == 1 ? Fold(b[i]) : b[i];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}
