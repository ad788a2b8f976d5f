/*
 * Keeps one installed font list for the process and looks up short names in it. InstallFonts sets
 * the list, and a simulation reset or RemoveFontList drops it, after which sGetDrwFontList returns
 * null.
 */
#include "ZYNDrwFontList.h"

#include <memory>

#include "SimReset.h"
#include "SimStandard.h"

namespace {
// The holder is created on first use and is not destroyed at exit, so static initialisers and
// destructors can still reach it.
std::unique_ptr<ZYNDrwFontList>& Installed() {
  static auto* list = new std::unique_ptr<ZYNDrwFontList>();
  return *list;
}
const bool g_reset = sim::RegisterReset([] { Installed().reset(); });
}  // namespace

ZYNDrwFontList* ZYNDrwFontList::sGetDrwFontList() { return Installed().get(); }

ZYNUnicodeString ZYNDrwFontList::ShortName(const ZYNUnicodeString& fontName) const {
  // The first font of that name wins; an unknown name comes back unchanged.
  for (const Font& f : _fonts)
    if (f.name == fontName) return f.shortName;
  return fontName;
}

ZYNListValZYNUnicodeString ZYNDrwFontList::ShortNameList() const {
  ZYNListValZYNUnicodeString names;
  for (const Font& f : _fonts) names.Append(f.shortName);
  return names;
}

namespace sim::standard {
void InstallFonts(std::vector<ZYNDrwFontList::Font> fonts, const std::string& defaultFontName) {
  // The previous list is destroyed here, so pointers obtained from sGetDrwFontList before this
  // call must not be used afterwards.
  Installed() = std::make_unique<ZYNDrwFontList>(std::move(fonts), ZYNUnicodeString(defaultFontName));
}
void RemoveFontList() { Installed().reset(); }
}  // namespace sim::standard
