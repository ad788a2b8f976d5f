// The context bar of the stand-in's frame: the components every bar object
// reaches (a row and a menu with its display sub-menu), printed as a tree;
// children a component refuses to make; the command running; and the
// viewer's contextual manager.
#pragma once

#include "SimGuard.h"

#include <string>

namespace sim::ctxbar {

// The bar's components, one line each, children indented by two spaces:
//   row AfrContextBarRow1
//     starter <name> -> <Command property>
//     separator <name>
//     container <name>
//   menu AfrContextBarMenu
//     container DisplaySubMenu
// A component made with a second name, the flag set, properties other than a
// starter's "Command", or (for a starter) no bundle shows it:
//   ... second "<name>"   ... flag   ... {key=value,...}   ... (no bundle)
// A component of another type prints as "<type> <name>".
std::string Print();
// The items of one component given by its path ("AfrContextBarRow1",
// "AfrContextBarMenu/DisplaySubMenu"), printed as above from the first
// level; "(no component)" when there is none.
std::string Items(const std::string& path = "AfrContextBarRow1");
// Empties the bar, as the platform does before it asks for a refill: the row
// and the menu again, with the display sub-menu and nothing else.
void Clear();
// Takes the component at that path out of the bar, until Clear or the next
// sim::Reset().
void RemoveComponent(const std::string& path);
// From now on (until the next sim::Reset()) components refuse to make a
// child of that type, and of that name when one is given.
void RefuseChild(const std::string& type, const std::string& name = "");
// Children of that type made from now on do not answer ZYNICAfrComponent.
void WithoutComponentInterface(const std::string& type);

// Whether the default selection command is the active command (it is by
// default and after each reset).
void SetDefaultSelectionCommandActive(bool active);

}  // namespace sim::ctxbar

namespace sim::visu {
// Whether the visualisation has a contextual manager (it has by default),
// and whether the viewer's background is selected (not by default).
void SetContextualManagerAvailable(bool available);
void SetBackgroundSelected(bool selected);
}  // namespace sim::visu
