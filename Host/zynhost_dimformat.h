// The host's value-format command: the dimension dialog's value-format panel
// opened on dimensions of the default document, driven as a user would.
#pragma once

#include <string>
#include <vector>

#include "HostDocument.h"

namespace host {
// Gives the front view's standard its numerical displays and the document
// the dimensions the panel shows: values, formats, fake values, a cumulated,
// an angle and a chamfer dimension.
void AddFormattedDimensions(Document& doc, sim::Object& front);
// Opens the full panel on the named dimensions (none: Dimension.4 and
// Dimension.5), prints it as a tree, applies each "CONTROL=VALUE" change as
// a user would and, when there was one, applies the panel to each dimension
// and prints what each holds and its refresh or update. Answers the exit
// status: 2 when a dimension or control is unknown or a change was refused.
int PlayDimFormat(const Document& doc, const std::vector<std::string>& arguments);
}  // namespace host
