// The right-click road: the platform asks a picked object for its contextual
// menu, with the default document's drawing UI-active in the drafting
// workshop.
#pragma once

#include <string>
#include <vector>

#include "HostDocument.h"

namespace host {
// Selects the named objects, right-clicks the last one and prints its menu.
// False, with a message, when a name is not in the document.
bool PlayMenu(const Document& doc, const std::vector<std::string>& names);
}  // namespace host
