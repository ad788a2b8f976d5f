// The host's sheet-page command: the Edit-Properties dialog opened on sheets
// of the default document, driven as a user would.
#pragma once

#include <string>
#include <vector>

#include "HostDocument.h"

namespace host {
// Opens the sheet page for the named sheets (none: the first sheet), prints
// the page as a tree, applies each "CONTROL=VALUE" change as a user would
// and, when there was one, confirms and prints what each sheet holds, the
// locks taken and the update asked of the frame. Answers the exit status:
// 2 when a sheet or control is unknown or a change was refused.
int PlaySheets(const Document& doc, const std::vector<std::string>& arguments);
}  // namespace host
