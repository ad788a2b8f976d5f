// 8-bit identifier string: command-header, item, late-type, setting, resource
// and catalog names.
#pragma once

#include <string>

// Extends std::string so that a null character pointer turns into empty text on construction,
// which the class's own Compare, Append and joins then handle like any other string.
class ZYNString : public std::string {
 public:
  ZYNString() = default;
  ZYNString(const char* text) : std::string(text ? text : "") {}
  ZYNString(const std::string& text) : std::string(text) {}
  ZYNString(std::string&& text) : std::string(std::move(text)) {}

  const char* CastToCharPtr() const { return c_str(); }
  int GetLengthInChar() const { return static_cast<int>(size()); }
  // Tests for zero length: text built from a null pointer and from "" answer alike.
  bool IsNull() const { return empty(); }
  // 1 when equal, 0 otherwise.
  int Compare(const ZYNString& other) const { return *this == other ? 1 : 0; }
  ZYNString& Append(const ZYNString& text) {
    std::string::append(text);
    return *this;
  }
};

inline ZYNString operator+(const ZYNString& a, const ZYNString& b) {
  ZYNString r(a);
  r.Append(b);
  return r;
}
// Converting `b` first makes a null pointer add nothing.
inline ZYNString operator+(const ZYNString& a, const char* b) { return a + ZYNString(b); }
