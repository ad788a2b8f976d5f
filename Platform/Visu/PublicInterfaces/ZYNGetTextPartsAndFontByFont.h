// Splits a text into runs that one font draws.
#pragma once

#include "ZYNFont.h"
#include "ZYNLists.h"

// Empties both lists, then appends each run of `text` and the font that
// draws it: `font` where it has the glyph, else the first font of the session
// that has it, else null. An empty text gives no run.
void ZYNGetTextPartsAndFontByFont(const ZYNUnicodeString& text, ZYNFont* font, ZYNListValZYNUnicodeString& parts,
                                  ZYNListPtr<ZYNFont>& fonts);
