// The drafting fonts installed in the session.
#pragma once

#include <utility>
#include <vector>

#include "ZYNLists.h"

class ZYNDrwFontList {
 public:
  struct Font {
    ZYNUnicodeString name;       // the full name
    ZYNUnicodeString shortName;  // the name drafting texts and standards use
  };

  // The installed drafting fonts, or null when none are installed. The
  // platform keeps the object.
  static ZYNDrwFontList* sGetDrwFontList();

  // The full name of the default drafting font.
  ZYNUnicodeString GetDrwDefaultFontName() const { return _defaultName; }
  // The short name of an installed font given by its full name; a name that
  // is no installed font's full name is its own short name.
  ZYNUnicodeString ShortName(const ZYNUnicodeString& fontName) const;
  // The short names of the installed fonts, in installation order.
  ZYNListValZYNUnicodeString ShortNameList() const;

  ZYNDrwFontList(std::vector<Font> fonts, ZYNUnicodeString defaultName)
      : _fonts(std::move(fonts)), _defaultName(std::move(defaultName)) {}

 private:
  std::vector<Font> _fonts;
  ZYNUnicodeString _defaultName;
};
