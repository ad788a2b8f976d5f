// The session's font table and the outline tables over it.
#include <memory>
#include <vector>

#include "SimFonts.h"
#include "SimReset.h"
#include "ZYNFont.h"
#include "ZYNGetTextPartsAndFontByFont.h"
#include "ZYNOutlineFont.h"

namespace {
// The font object is what callers get, data the description it was made from. The unique_ptr keeps
// the object's address fixed while the vector grows.
struct Entry {
  std::unique_ptr<ZYNFont> font;
  sim::fonts::Font data;
};
// Fonts stay alive until the next reset: callers keep the pointers they got.
std::vector<Entry>& Table() {
  // Made on first use and not deleted, so it also works during static initialisation and at exit.
  static auto* table = new std::vector<Entry>();
  return *table;
}
const bool g_reset = sim::RegisterReset([] { Table().clear(); });
}  // namespace

bool ZYNFont::Covers(char16_t c) const {
  // A null character set means that the font covers everything.
  return _characters.IsNull() || _characters.u16().find(c) != std::u16string::npos;
}

ZYNFont* ZYNFont::sGetFont(const ZYNString& name, unsigned int, bool) {
  for (Entry& e : Table())
    if (e.font->GetName() == name) return e.font.get();
  return nullptr;
}

HRESULT ZYNOutlineFont::sGetFontOtherGeneralInformation(int fontIndex, ZYNString& family, int& weight, ZYNString& style,
                                                        int& italic, ZYNString& drawingName) {
  // Cleared first, so that a failed search leaves no old values.
  family = style = drawingName = ZYNString();
  weight = italic = 0;
  for (const Entry& e : Table())
    if (e.data.index == fontIndex) {
      family = e.data.family;
      style = e.data.style;
      weight = 400;
      drawingName = e.data.drawingName;
      return S_OK;
    }
  return E_FAIL;
}

// Splits the text into runs drawn by one font; parts and fonts run in parallel. If font lacks only
// the third character of "abXa" and a table font F has it, the parts are "ab", "X", "a" with font,
// F, font. A character that no font covers gets a null font.
void ZYNGetTextPartsAndFontByFont(const ZYNUnicodeString& text, ZYNFont* font, ZYNListValZYNUnicodeString& parts,
                                  ZYNListPtr<ZYNFont>& fonts) {
  parts.RemoveAll();
  fonts.RemoveAll();
  std::u16string run;
  ZYNFont* runFont = nullptr;
  for (char16_t c : text.u16()) {
    ZYNFont* drawing = nullptr;
    if (font && font->Covers(c)) {
      drawing = font;
    } else {
      for (Entry& e : Table())
        if (e.font->GetFontType() != 0 && e.font->Covers(c)) {
          drawing = e.font.get();
          break;
        }
    }
    // The empty test matters for the first character, when runFont is still null.
    if (!run.empty() && drawing != runFont) {
      parts.Append(ZYNUnicodeString(run));
      fonts.Append(runFont);
      run.clear();
    }
    run.push_back(c);
    runFont = drawing;
  }
  // No font change follows the last run, so it is closed here.
  if (!run.empty()) {
    parts.Append(ZYNUnicodeString(run));
    fonts.Append(runFont);
  }
}

namespace sim::fonts {
void AddFont(const Font& font) {
  auto made = std::make_unique<ZYNFont>(font.name, font.type, font.index, ZYNUnicodeString(font.characters));
  for (Entry& e : Table())
    if (e.data.name == font.name) {
      // The old object stays valid for pointers already handed out.
      e.data = font;
      *e.font = *made;
      return;
    }
  Table().push_back(Entry{std::move(made), font});
}
}  // namespace sim::fonts
