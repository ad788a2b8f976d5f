// The fonts of the session's text rendering. The platform keeps every font:
// callers never release one.
#pragma once

#include <cstdint>

#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNFont {
 public:
  // The font named `name`, or null when there is none of that name.
  static ZYNFont* sGetFont(const ZYNString& name, unsigned int size, bool create);

  // 0 for a font that cannot draw text.
  int GetFontType() const { return _type; }
  std::int16_t GetFontIndex() const { return _index; }
  const ZYNString& GetName() const { return _name; }

  ZYNFont(ZYNString name, int type, std::int16_t index, ZYNUnicodeString characters)
      : _name(std::move(name)), _type(type), _index(index), _characters(std::move(characters)) {}
  // Whether the font has a glyph for the character (a font given no
  // characters has them all).
  bool Covers(char16_t c) const;

 private:
  ZYNString _name;
  int _type;
  std::int16_t _index;
  ZYNUnicodeString _characters;
};
