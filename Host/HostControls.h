// What the host's property commands share: CONTROL=VALUE arguments, changing
// a page's controls as a user would, and printing trees indented.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZYNLists.h"

class ZYNDialog;
class ZYNEditPropertiesDialog;
class ZYNEditorPage;
namespace sim {
class Object;
}

namespace host {

using Changes = std::vector<std::pair<std::string, std::string>>;

// Splits the arguments into CONTROL=VALUE changes and the other arguments
// (object names), each in its order.
std::vector<std::string> SplitChanges(const std::vector<std::string>& arguments, Changes& changes);

// Applies one change to the control of that name below `page` as a user
// would: an editor gets the text typed, a spinner the number in the unit it
// shows, a combo the line of that text (or #N, counted from 0; another text
// is typed into its field), a radio button "on", a check button "on" or
// "off". False, reported, when the control is missing, not one a user
// changes, or refuses the value. `pageName` names the page in the report.
bool ChangeControl(ZYNDialog* page, const char* pageName, const std::string& control, const std::string& value);

// Applies every change, printing each with its outcome; 2 when one was
// refused, else 0.
int ApplyChanges(ZYNDialog* page, const char* pageName, const Changes& changes);

// Prints every line of `text` indented by two blanks.
void PrintIndented(const std::string& text);

// A selection of paths to the objects; `names` gets their names, joined by ", ".
ZYNListValZYNBaseUnknown_var PathsTo(const std::vector<sim::Object*>& objects, std::string& names);

// The folder `name` in the temporary folder (in the current one when there
// is none), where the demo writes its files.
std::string DemoFolder(const char* name);

// Opens `dialog` on paths to the objects with the editor of that name and
// prints "<title> of <names>:" and the page as a tree; null, reported, when
// the editor manager gives no page.
ZYNEditorPage* OpenPropertyPage(ZYNEditPropertiesDialog& dialog, const char* editor, const char* title,
                                const std::vector<sim::Object*>& objects);

}  // namespace host
