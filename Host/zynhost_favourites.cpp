// zynhost favourites: a favourite combo of the default document's sheet and
// view names, made and driven as a panel and its user would: through the
// class descriptions and property records, the idle time and star presses.
#include "zynhost_favourites.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "SimApplication.h"
#include "SimIntrospection.h"
#include "SimPreferences.h"
#include "SimStyledWidgets.h"
#include "ZYNBoxingOfZYNString.h"
#include "ZYNDictionary.h"
#include "ZYNISYPCollection.h"
#include "ZYNSYPMetaClassBuilder.h"
#include "ZYNVidCtl.h"

namespace host {
namespace {

// Names the preference file for the combo. RunFavourites also prints that file's path, so both
// uses must share this constant.
const char* const kRepository = "DraftingFavourites";
const char* const kKey = "SheetsAndViews";

// Picks the first source that has a value: the given folder, XDG_CONFIG_HOME, HOME, then a path
// relative to the working directory. A variable that is set but empty counts as unset, so an empty
// XDG_CONFIG_HOME with HOME=/home/u gives /home/u/.config/ZYNQuarlin.
std::string SettingsFolder(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/ZYNQuarlin";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/ZYNQuarlin";
  return ".config/ZYNQuarlin";
}

// Item data made by class name, its properties set by name.
ZYNBaseUnknown_var NewItem(const std::string& name) {
  ZYNBaseUnknown_var item;
  item.Attach(ZYNCreateInstance("ZYNQrlVIDFavoriteComboData"));
  if (!item) return item;
  // The name is stored twice: boxed as LineName, which SetStar matches on, and as Label text,
  // which PrintLines shows.
  sim::syp::SetObject(item.get(), "LineName", ZYNBoxingOfZYNString::Box(name));
  sim::syp::SetText(item.get(), "Label", ZYNUnicodeString(name));
  return item;
}

// Gives an empty name when the line has no LineName property.
ZYNString LineName(ZYNBaseUnknown* line) {
  ZYNBaseUnknown_var boxed;
  ZYNString name;
  if (sim::syp::GetObject(line, "LineName", boxed)) ZYNBoxingOfZYNString::Unbox(boxed, name);
  return name;
}

// The state starts at 0, so a line whose property is not read counts as unstarred.
int Star(ZYNBaseUnknown* line) {
  int star = 0;
  sim::syp::GetInt(line, "FavoriteButtonState", star);
  return star;
}

void PrintLines(ZYNISYPCollection* lines) {
  for (int i = 0; i < lines->GetCount(); ++i) {
    ZYNBaseUnknown_var line = lines->GetAt(i);
    auto* control = ZYNSysDynamicCast<ZYNVidCtl>(line.get());
    ZYNUnicodeString label;
    sim::syp::GetText(line.get(), "Label", label);
    std::printf("  %2d  %-14s %-28s %s\n", i, control ? control->GetCustomStyleName().c_str() : "?",
                label.ToUTF8().c_str(), Star(line.get()) ? "*" : "-");
  }
}

// Presses the star of the usual line of that name when its state differs
// from `on`, as the user would.
bool SetStar(ZYNISYPCollection* lines, const std::string& name, bool on) {
  // The first matching line decides. The answer is true even when the star already had the wanted
  // state, and false only when no line matched.
  for (int i = 0; i < lines->GetCount(); ++i) {
    ZYNBaseUnknown_var line = lines->GetAt(i);
    auto* control = ZYNSysDynamicCast<ZYNVidCtl>(line.get());
    if (!control || control->GetCustomStyleName() != "Usual" || LineName(line.get()) != name) continue;
    if (control->GetName() != ZYNString(name)) continue;  // a favourite copy, not the usual line
    // A press toggles the star, so it is sent only on a difference: a starred line with `on` true
    // gets none. The return that follows also ends the walk, so the loop does not go on over a
    // collection the press may have changed.
    if ((Star(line.get()) != 0) != on) sim::widgets::Press(control->FindChild("FavoriteButton"));
    return true;
  }
  return false;
}

}  // namespace

int RunFavourites(const Document& doc, const FavouritesOptions& options) {
  std::string folder = SettingsFolder(options.settingsFolder);
  // Set before the combo exists, so that whatever it reads or writes goes to this folder.
  sim::settings::SetPreferenceFolder(folder);
  const ZYNSYPClassDescription* description = ZYNSYPClassDescription::Find("ZYNQrlVIDFavoriteCombo");
  if (!description) {
    std::fprintf(stderr, "zynhost: the library describes no ZYNQrlVIDFavoriteCombo\n");
    return 1;
  }
  ZYNBaseUnknown_var combo;
  combo.Attach(description->CreateInstance());
  auto* widget = ZYNSysDynamicCast<ZYNVidWidget>(combo.get());
  ZYNBaseUnknown_var itemsObject;
  sim::syp::GetObject(combo.get(), "Items", itemsObject);
  ZYNISYPCollection_var items(itemsObject.get());
  if (!widget || !items) {
    std::fprintf(stderr, "zynhost: the favourite combo could not be made\n");
    return 1;
  }
  // File and key are given before any line is added and before the idle callbacks run.
  sim::syp::SetObject(combo.get(), "PreferenceFile", ZYNBoxingOfZYNString::Box(kRepository));
  sim::syp::SetObject(combo.get(), "PreferenceKey", ZYNBoxingOfZYNString::Box(kKey));

  // The sheets as usual lines, the views of each sheet in a section.
  auto* drawing = doc.drawing->Get<sim::drafting::DrawingFacet>();
  // A separate first pass puts all sheet lines ahead of the sections. Two sheets give four
  // top-level entries: both sheets, then the views of the first and those of the second.
  for (const sim::Ref<sim::Object>& sheet : drawing->sheets) items->Append(NewItem(sheet->name));
  for (const sim::Ref<sim::Object>& sheet : drawing->sheets) {
    ZYNBaseUnknown_var section;
    section.Attach(ZYNCreateInstance("ZYNQrlVIDFavoriteComboSection"));
    if (!section) continue;
    sim::syp::SetText(section.get(), "Label", ZYNUnicodeString("Views of " + sheet->name));
    ZYNBaseUnknown_var sectionItems;
    sim::syp::GetObject(section.get(), "Items", sectionItems);
    ZYNISYPCollection_var views(sectionItems.get());
    for (const sim::Ref<sim::Object>& view : sheet->Get<sim::drafting::SheetFacet>()->views)
      if (views) views->Append(NewItem(view->name));
    items->Append(section);
  }

  widget->SetEnableFlag(1);
  std::printf("Favourite combo \"%s\" of %s (preferences in %s):\n", kKey, doc.drawing->name.c_str(),
              sim::settings::PreferenceFile(kRepository).c_str());
  std::printf("  %d line(s) before the idle time; ", items->GetCount());
  // The idle work runs before SetStar looks for its lines. The count printed just above shows the
  // collection as it was until then.
  int ran = sim::application::RunIdleUntilQuiet();
  std::printf("%d idle callback(s) ran\n", ran);
  int status = 0;
  for (const auto& [name, on] : options.changes) {
    // An unknown name sets the exit status but does not stop the run: later changes are still made
    // and the lines still printed.
    if (!SetStar(items, name, on)) {
      std::fprintf(stderr, "zynhost: no line named '%s'\n", name.c_str());
      status = 2;
      continue;
    }
    std::printf("  %s %s\n", on ? "starred" : "unstarred", name.c_str());
  }
  std::printf("\n  line style          label                        star\n");
  PrintLines(items);
  return status;
}

}  // namespace host
