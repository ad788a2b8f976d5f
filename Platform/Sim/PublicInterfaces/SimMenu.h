// Command headers and menus of the stand-in: registers headers by name and
// kind, and prints a command-access chain as a tree, the one view of a menu
// that tests and the host read.
#pragma once

#include "SimGuard.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "ZYNCmdAccess.h"
#include "ZYNCommandHeader.h"

namespace sim::menu {

enum class HeaderKind { Plain, Check, Radio };

// Registers a new available header of that name and kind (a ZYNCommandHeader,
// ZYNCheckHeader or ZYNRadioHeader), replacing one of the same name. The list
// keeps it until it is unregistered or the next sim::Reset(); no reference is
// given to the caller.
ZYNCommandHeader* RegisterHeader(const ZYNString& name, HeaderKind kind = HeaderKind::Plain);
void RegisterHeaders(std::initializer_list<const char*> names, HeaderKind kind = HeaderKind::Plain);
// Takes the header out of the list, as when its workbench is not loaded.
void UnregisterHeader(const ZYNString& name);

// Registers the command headers that the drafting workbenches register for
// the items of the drafting frame menu: plain ones, the two link radios and
// the rigid-link check.
void RegisterDraftingFrameHeaders();
// The headers of the annotations' link containers, among those.
extern const std::vector<const char*> kDraftingLinkHeaders;

// The chain from `root` along its next links, one line per item, children
// indented by two spaces per level:
//   container <name>
//   separator <name>
//   starter <name> -> <header> available|unavailable [check on|off] [radio <entry>|radio none]
//   starter <name> -> <header> (not registered)
//   starter <name> -> (no command)
//   item <name> (<class name>)              another kind of item
// An item with a title ends with: title "<title>". Null gives "".
std::string Print(const ZYNCmdAccess* root);

}  // namespace sim::menu
