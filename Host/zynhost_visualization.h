// The host's visualisation-page command: the Edit-Properties dialog opened
// on the views of the default document's 2D layout, driven as a user would.
#pragma once

#include <string>
#include <vector>

#include "HostDocument.h"

namespace host {
// Adds the 2D layout to the document: a sheet with a front view, a locked
// top view and a section of two sub-views, each with its own visualisation.
void AddLayout(Document& doc);
// Opens the visualisation page for the named views of the layout (none:
// all of them), prints the page as a tree, applies each "CONTROL=VALUE"
// change as a user would (on/off for check buttons, a line's text for
// combos) and, when there was one, confirms and prints what each view
// holds, the locks and the change signals. Answers the exit status: 2 when
// a view or control is unknown or a change was refused.
int PlayVisualization(const Document& doc, const std::vector<std::string>& arguments);
}  // namespace host
