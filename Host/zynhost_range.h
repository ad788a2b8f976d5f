// zynhost range: a sheet-range text read and written back.
#pragma once

#include <string>

namespace host {
// Reads `text` with the library's range reader (names and sub-indexes
// included), prints the entries and the result, then writes the indexes back
// and prints the text. `library` is the handle the library was loaded with.
int PlayRange(void* library, const std::string& text);
}  // namespace host
