/*
 * Keeps text as UTF-16 code units and converts from and to UTF-8 at its edges, putting U+FFFD in
 * place of malformed input instead of failing. Positions and lengths count units, so a character
 * beyond U+FFFF takes two. Insert, Remove, ReplaceAll and the case changes work in place, while
 * SubString and Strip return new strings.
 */
#include "ZYNUnicodeString.h"

#include <utf8.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
std::u16string FromUTF8(const char* text, std::size_t length) {
  std::string valid;
  // utf8to16 throws on malformed bytes, so they are replaced beforehand.
  utf8::replace_invalid(text, text + length, std::back_inserter(valid), 0xFFFD);
  return utf8::utf8to16(valid);
}

// Covers ASCII and the Latin-1 letters, whose two cases lie 32 apart: 0xC9 becomes 0xE9. The
// multiplication sign 0xD7 sits among the capitals and must stay.
char16_t LowerOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}
char16_t UpperOf(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  // 0xF7 is the division sign. 0xFF is left alone because its capital lies outside Latin-1.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  return c;
}
}  // namespace

ZYNUnicodeString::ZYNUnicodeString(const char* utf8) {
  if (utf8) _text = FromUTF8(utf8, std::char_traits<char>::length(utf8));
}
// Uses the full size, so an embedded NUL is kept, whereas the const char* constructor stops at it.
ZYNUnicodeString::ZYNUnicodeString(const std::string& utf8) : _text(FromUTF8(utf8.data(), utf8.size())) {}
ZYNUnicodeString::ZYNUnicodeString(char16_t c, int count) : _text(count > 0 ? count : 0, c) {}

void ZYNUnicodeString::BuildFromChar(const char* utf8) { *this = ZYNUnicodeString(utf8); }

std::string ZYNUnicodeString::ToUTF8() const {
  std::string out;
  // Lone surrogates cannot be converted; they become U+FFFD.
  std::u16string valid;
  valid.reserve(_text.size());
  for (std::size_t i = 0; i < _text.size(); ++i) {
    char16_t c = _text[i];
    // A proper pair is copied whole and i moves past its second half, which would otherwise be
    // taken for a lone surrogate.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < _text.size() && _text[i + 1] >= 0xDC00 && _text[i + 1] <= 0xDFFF) {
      valid += c;
      valid += _text[++i];
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      valid += char16_t(0xFFFD);
    } else {
      valid += c;
    }
  }
  utf8::utf16to8(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

const char* ZYNUnicodeString::ConvertToChar() const {
  // The returned pointer refers to this member, so the next call on the same object or its
  // destruction invalidates it.
  _utf8 = ToUTF8();
  return _utf8.c_str();
}

// Gives 2 for identical texts, 1 for texts that differ only in case and 0 otherwise, so a nonzero
// result means equal without regard to case.
int ZYNUnicodeString::Compare(const ZYNUnicodeString& other) const {
  if (_text == other._text) return 2;
  if (_text.size() != other._text.size()) return 0;
  for (std::size_t i = 0; i < _text.size(); ++i)
    if (LowerOf(_text[i]) != LowerOf(other._text[i])) return 0;
  return 1;
}

ZYNUnicodeString ZYNUnicodeString::SubString(int start, int length) const {
  if (start < 0) start = 0;
  if (length <= 0 || static_cast<std::size_t>(start) >= _text.size()) return ZYNUnicodeString();
  // A length that runs past the end is cut by substr.
  return ZYNUnicodeString(_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

// Backward finds the last match that begins at or before start: for "ab" in "abab", start 1 gives
// 0 and start 2 gives 2. No match gives -1.
int ZYNUnicodeString::SearchSubString(const ZYNUnicodeString& sub, int start, SearchDirection direction) const {
  if (start < 0) start = 0;
  std::size_t pos;
  if (direction == ZYNSearchModeBackward)
    pos = _text.rfind(sub._text, static_cast<std::size_t>(start) >= _text.size() ? std::u16string::npos
                                                                                 : static_cast<std::size_t>(start));
  else
    pos = _text.find(sub._text, static_cast<std::size_t>(start));
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int ZYNUnicodeString::ReplaceAll(const ZYNUnicodeString& what, const ZYNUnicodeString& by) {
  // An empty pattern matches at each position, and the loop below would not end.
  if (what._text.empty()) return 0;
  int count = 0;
  std::size_t pos = 0;
  while ((pos = _text.find(what._text, pos)) != std::u16string::npos) {
    _text.replace(pos, what._text.size(), by._text);
    // Searching goes on behind the inserted text, so replacing "a" by "aa" comes to an end.
    pos += by._text.size();
    ++count;
  }
  return count;
}

ZYNUnicodeString& ZYNUnicodeString::Insert(int position, const ZYNUnicodeString& text) {
  // A position outside the text is moved to the nearest end, whereas Remove ignores one.
  std::size_t p = position < 0 ? 0 : std::min(static_cast<std::size_t>(position), _text.size());
  _text.insert(p, text._text);
  return *this;
}

ZYNUnicodeString& ZYNUnicodeString::Remove(int position, int length) {
  if (position >= 0 && length > 0 && static_cast<std::size_t>(position) < _text.size())
    _text.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
  return *this;
}

void ZYNUnicodeString::ToLower() {
  for (char16_t& c : _text) c = LowerOf(c);
}
void ZYNUnicodeString::ToUpper() {
  for (char16_t& c : _text) c = UpperOf(c);
}

ZYNUnicodeString ZYNUnicodeString::Strip(StripMode mode, char16_t c) const {
  std::size_t begin = 0, end = _text.size();
  if (mode & ZYNStripModeLeading)
    while (begin < end && _text[begin] == c) ++begin;
  if (mode & ZYNStripModeTrailing)
    while (end > begin && _text[end - 1] == c) --end;
  return ZYNUnicodeString(_text.substr(begin, end - begin));
}

void ZYNUnicodeString::Resize(int length, char16_t pad) { _text.resize(length > 0 ? length : 0, pad); }

void ZYNUnicodeString::BuildFromNum(int value) { *this = ZYNUnicodeString(std::to_string(value)); }
void ZYNUnicodeString::BuildFromNum(unsigned int value) { *this = ZYNUnicodeString(std::to_string(value)); }
void ZYNUnicodeString::BuildFromNum(double value, const char* format) {
  char buffer[64];
  // Text beyond 63 characters is cut off. The format must take exactly one double.
  int n = std::snprintf(buffer, sizeof buffer, format ? format : "%g", value);
  *this = n < 0 ? ZYNUnicodeString() : ZYNUnicodeString(buffer);
}

int ZYNUnicodeString::ConvertToNum(int* value) const {
  double d = 0;
  // The range is tested before the cast, since converting a double outside the range of int is
  // undefined. "3.0" and "1e3" are accepted, "3.5" is not; a NaN fails the comparison with its
  // floor.
  if (!value || !ConvertToNum(&d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return 0;
  *value = static_cast<int>(d);
  return 1;
}

int ZYNUnicodeString::ConvertToNum(double* value) const {
  if (!value) return 0;
  std::string text = ToUTF8();
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(begin, &end);
  // strtod skips leading white space itself, and only spaces may follow the number: " 12 " gives
  // 12, "12mm" fails. Its decimal point follows the C locale.
  if (end == begin || errno == ERANGE) return 0;
  while (*end == ' ') ++end;
  if (*end) return 0;
  *value = d;
  return 1;
}
