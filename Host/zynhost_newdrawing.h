// The host's new-drawing command: the new-object dialog of a drawing sheet
// or a 2D layout, with the library's attributes and pages, driven as a user
// would.
#pragma once

#include <string>
#include <vector>

#include "HostDocument.h"

namespace host {
// Before the library loads: a layout's dialog shows its annotation-set tab
// only when "ZYN_NVexa_LayoutWithASTab_LA" is set then, so it is set for a
// layout unless the user's environment already says.
void PrepareNewDrawing(const std::vector<std::string>& arguments);
// Arguments: "sheet" (default) or "layout"; "context=FL" (default) or
// "context=3DM" (a stand-in delegate of the 3D mode answers); for a sheet
// "standard=NAME", "style=NAME", "orientation=portrait|landscape", chosen in
// the page's combos in that order. Prints the attributes the dialog puts on
// the proxy, the page as a tree, each change with its notifications and
// writes, and the object made on OK. Answers the exit status: 2 for an
// unknown argument or a line the page does not offer.
int PlayNewDrawing(const Document& doc, const std::vector<std::string>& arguments);
}  // namespace host
