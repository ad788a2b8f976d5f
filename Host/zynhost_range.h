// The host's sheet-range command: a range text read into indexes and
// written back.
#pragma once

#include <string>

namespace host {
// Reads `text` with the library's sheet-range reader, prints each index (with
// its sub-index and name), the reader's result and the text the writer makes
// of them. 0 on success, 1 when the library lacks the functions.
int PlayRange(void* library, const std::string& text);
}  // namespace host
