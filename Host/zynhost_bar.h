// The host's context-bar command: the refill of the drafting workbench's bar
// on a selection change.
#pragma once

#include <string>
#include <vector>

#include "HostDocument.h"

namespace host {
// Selects the named objects (none: an empty selection), refills the main
// drafting workbench's context bar and prints its row. False, with a
// message, when a name is not in the document.
bool PlayBar(const Document& doc, const std::vector<std::string>& names);
}  // namespace host
