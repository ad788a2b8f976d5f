// User-visible text, held as UTF-16; conversions from and to UTF-8 are exact
// (an invalid sequence becomes U+FFFD).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ZYNString.h"

class ZYNUnicodeString {
 public:
  enum StripMode { ZYNStripModeLeading = 1, ZYNStripModeTrailing = 2, ZYNStripModeBoth = 3 };
  enum SearchDirection { ZYNSearchModeForward = 0, ZYNSearchModeBackward = 1 };

  ZYNUnicodeString() = default;
  ZYNUnicodeString(const char* utf8);
  ZYNUnicodeString(const std::string& utf8);
  ZYNUnicodeString(const ZYNString& utf8) : ZYNUnicodeString(static_cast<const std::string&>(utf8)) {}
  explicit ZYNUnicodeString(std::u16string utf16) : _text(std::move(utf16)) {}
  // `count` copies of one character.
  ZYNUnicodeString(char16_t c, int count);

  void BuildFromChar(const char* utf8);
  // The text in UTF-8; the pointer lives until the string next changes.
  const char* ConvertToChar() const;
  const char* CastToCharPtr() const { return ConvertToChar(); }
  std::string ToUTF8() const;
  const std::u16string& u16() const { return _text; }

  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  bool IsNull() const { return _text.empty(); }
  char16_t operator[](int i) const { return _text.at(static_cast<std::size_t>(i)); }

  // 2 identical, 1 equal when letter case is ignored, 0 different.
  int Compare(const ZYNUnicodeString& other) const;
  // The collating order: negative, 0 or positive. Mode 1 equates letters
  // with and without their accents (Latin-1) and full-width forms with
  // their ASCII letters and digits, and orders by the folded text, then by
  // length; any other mode compares the characters as they are.
  int SortCompare(const ZYNUnicodeString& other, int mode = 0) const;
  bool operator==(const ZYNUnicodeString& o) const { return _text == o._text; }
  bool operator!=(const ZYNUnicodeString& o) const { return _text != o._text; }
  bool operator<(const ZYNUnicodeString& o) const { return _text < o._text; }
  bool operator>(const ZYNUnicodeString& o) const { return _text > o._text; }
  bool operator<=(const ZYNUnicodeString& o) const { return _text <= o._text; }
  bool operator>=(const ZYNUnicodeString& o) const { return _text >= o._text; }

  ZYNUnicodeString& Append(const ZYNUnicodeString& o) {
    _text += o._text;
    return *this;
  }
  ZYNUnicodeString& operator+=(const ZYNUnicodeString& o) { return Append(o); }

  // Positions count from 0; a start or length out of range is clipped.
  ZYNUnicodeString SubString(int start, int length) const;
  // Position of the first (or, backward, last) occurrence from `start`, -1 if none.
  int SearchSubString(const ZYNUnicodeString& sub, int start = 0,
                      SearchDirection direction = ZYNSearchModeForward) const;
  // Replaces every occurrence; gives the number of replacements.
  int ReplaceAll(const ZYNUnicodeString& what, const ZYNUnicodeString& by);
  ZYNUnicodeString& Insert(int position, const ZYNUnicodeString& text);
  ZYNUnicodeString& Remove(int position, int length);

  void ToLower();
  void ToUpper();
  ZYNUnicodeString Strip(StripMode mode = ZYNStripModeBoth, char16_t c = u' ') const;
  // Cuts to `length` characters or pads with `pad` at the end.
  void Resize(int length, char16_t pad = u' ');

  void BuildFromNum(int value);
  void BuildFromNum(unsigned int value);
  void BuildFromNum(double value, const char* format = "%g");
  // 1 when the whole text (blanks around it allowed) is a number, else 0.
  int ConvertToNum(int* value) const;
  int ConvertToNum(double* value) const;

 private:
  std::u16string _text;
  mutable std::string _utf8;
};

inline ZYNUnicodeString operator+(const ZYNUnicodeString& a, const ZYNUnicodeString& b) {
  ZYNUnicodeString r(a);
  r.Append(b);
  return r;
}
inline ZYNUnicodeString operator+(const ZYNUnicodeString& a, const char* b) { return a + ZYNUnicodeString(b); }

template <>
struct std::hash<ZYNUnicodeString> {
  std::size_t operator()(const ZYNUnicodeString& s) const noexcept { return std::hash<std::u16string>()(s.u16()); }
};
