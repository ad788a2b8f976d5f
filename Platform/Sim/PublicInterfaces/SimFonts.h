// The session's font table: fonts by name with their type, index and
// glyphs, and what the outline tables tell of each index.
#pragma once

#include "SimGuard.h"

#include <cstdint>
#include <string>

namespace sim::fonts {
struct Font {
  std::string name;               // the name ZYNFont::sGetFont looks up
  int type = 1;                   // 0: cannot draw text
  std::int16_t index = 0;         // the outline-table index
  std::string characters;         // UTF-8 glyphs the font has; empty: all
  std::string drawingName;        // the outline table's drawing name
  std::string family = "family";  // further outline outputs
  std::string style = "Regular";
};
// Adds a font (a font of the same name is replaced); fonts are searched in
// the order added.
void AddFont(const Font& font);
}  // namespace sim::fonts
