// zynhost: the application frame's stand-in. It loads the library at run
// time, lets it register with the object modeler, builds its default
// document and plays the library's roads on it.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "HostDocument.h"
#include "HostMenu.h"
#include "SimReset.h"
#include "ZYNDictionary.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "HostControls.h"
#include "zynhost_bar.h"
#include "zynhost_dimformat.h"
#include "zynhost_favourites.h"
#include "zynhost_newdrawing.h"
#include "zynhost_range.h"
#include "zynhost_preview.h"
#include "zynhost_patterns.h"
#include "zynhost_sheets.h"
#include "zynhost_visualization.h"

namespace {

// Printed to stdout by --help and to stderr after an unknown argument. A new command needs an
// entry here as well as a branch in main's argument loop and a line that plays it.
const char* kUsage =
    "usage: zynhost [--library PATH] [COMMAND]\n"
    "\n"
    "Loads the drafting user-interface library, lets it register with the\n"
    "object modeler and plays its roads on the embedded default document\n"
    "(a drawing with two sheets of views and a detail sheet; texts,\n"
    "dimensions, a table, a label, an area fill and a ditto in the front\n"
    "view; beside it a 2D layout with three views).\n"
    "\n"
    "commands:\n"
    "  demo            everything below, in order (the default); its files go\n"
    "                  to the temporary folder\n"
    "  registrations   the interfaces the library declared, with their\n"
    "                  identifiers, and its implementations per late type\n"
    "  views           for each sheet and the drawing, the views that lists 2\n"
    "                  and 4 of ZYNIDbsViewsOfComponent give with a default filter\n"
    "  menu [OBJECT...] selects the named objects (default: \"Front view\"),\n"
    "                  the drawing UI-active in the drafting workshop, and\n"
    "                  prints the contextual menu of the last one and then its\n"
    "                  contextual sub-menu; the demo plays it for a view,\n"
    "                  a sheet, a text and a table\n"
    "  bar [OBJECT...]  selects the named objects (default: none) and prints the\n"
    "                  row of the drafting workbench's context bar refilled for\n"
    "                  them; the demo plays it for nothing, the drawing and a view\n"
    "  favourites [--star NAME] [--unstar NAME] [--settings DIR]\n"
    "                  a favourite combo of the sheet and view names: stars\n"
    "                  pressed as a user would, the lines printed; the stars\n"
    "                  are kept in DIR (default $XDG_CONFIG_HOME/ZYNQuarlin,\n"
    "                  else ~/.config/ZYNQuarlin) for the next run\n"
    "  sheets [SHEET...] [CONTROL=VALUE...]\n"
    "                  opens the sheet page of the Edit-Properties dialog for the\n"
    "                  named sheets (default: Sheet.1) and prints it as a tree;\n"
    "                  with changes (a text, a number or ratio, a combo line's\n"
    "                  text, on/off for buttons) it changes the controls as a\n"
    "                  user would, confirms and prints what each sheet holds,\n"
    "                  the locks and the update; the demo plays it for Sheet.1\n"
    "                  with globalScaleEditor=1:4\n"
    "  range TEXT      reads a sheet-range text (\"1-3,5#2[Front]\"), prints the\n"
    "                  entries and the result, then the text written back from\n"
    "                  the indexes alone and with their names and sub-indexes\n"
    "  preview [--size WxH] [--out DIR]\n"
    "                  writes the catalog previews of the text, the table and\n"
    "                  the label of the front view as PNG files in DIR (default\n"
    "                  the current folder), WxH pixels (default 160x120); the\n"
    "                  demo writes them in the temporary folder's zynhost-previews\n"
    "  patterns [--out DIR] [--filter KIND] [--page N] [--cell INDEX]\n"
    "                  the classic pattern chooser over the built-in patterns,\n"
    "                  KIND (all, hatching, dotting, coloring, motif, vector)\n"
    "                  chosen and page N (from 0) turned to as a user would;\n"
    "                  writes patterns_page.png (the page as its viewer shows\n"
    "                  it), patterns_cell.png (pattern INDEX of the table, else\n"
    "                  the page's first but the none pattern, drawn alone) and\n"
    "                  patterns_preview.png (its panel preview) into DIR\n"
    "                  (default: .)\n"
    "  dimformat [DIM...] [CONTROL=VALUE...]\n"
    "                  opens the dimension dialog's value-format panel on the\n"
    "                  named dimensions (default: Dimension.4 and Dimension.5)\n"
    "                  and prints it as a tree; with changes (a text, a number\n"
    "                  in the unit shown, a combo line's text or #N for its\n"
    "                  N-th line, on/off for buttons) it changes the controls as\n"
    "                  a user would, applies the panel to each dimension and\n"
    "                  prints what each holds and its refresh or update\n"
    "  visualization [VIEW...] [CONTROL=VALUE...]\n"
    "                  the same with the visualisation page of the 2D layout's\n"
    "                  views (default: all three; on/off for check buttons, a\n"
    "                  line's text for combos), printing what each view holds,\n"
    "                  the locks and the views signalled as modified; the demo\n"
    "                  plays it with pHideIn3D=on pForceAnnotation=on\n"
    "  newdrawing [sheet|layout] [context=FL|3DM] [standard=S] [style=S]\n"
    "             [orientation=portrait|landscape]\n"
    "                  the new-object dialog of a sheet or a 2D layout: the\n"
    "                  attributes on its proxy, its page, the choices made as a\n"
    "                  user would, and what OK makes (3DM: a stand-in delegate)\n"
    "  --help          this text\n"
    "\n"
    "--library PATH loads the library from PATH instead of the built one\n"
    "(also taken from the environment variable ZYN_QUARLIN_LIBRARY).\n";

// The identifier the library declared for an interface name. The host finds
// it through the object modeler, as any client that does not link the
// library must.
const IID* DeclaredIID(const char* name) {
  // The list is static because the returned pointer refers into it. The next call refills it, so
  // use or copy an identifier before asking for another one. Null means that no interface of that
  // name was declared.
  static std::vector<ZYNInterfaceEntry> interfaces;
  interfaces = ZYNListInterfaces();
  for (const ZYNInterfaceEntry& e : interfaces)
    if (e.name == name) return &e.iid;
  return nullptr;
}

// Prints what the object modeler knows after loading: the interfaces, then the dictionary grouped
// by late type, then the class factories, whose heading is left out when there are none.
void PrintRegistrations() {
  std::printf("Interfaces declared by the library:\n");
  for (const ZYNInterfaceEntry& e : ZYNListInterfaces())
    std::printf("  %-34s %s  (framework %s)\n", e.name.c_str(), ZYNGUIDToString(e.iid).c_str(), e.framework.c_str());
  // The map sorts the late types by name and, within one type, keeps the dictionary's order.
  std::map<std::string, std::vector<const ZYNDictionaryEntry*>> byLateType;
  // The map stores pointers to these elements, so the vector must stay alive and unchanged until
  // the printing is done.
  std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  for (const ZYNDictionaryEntry& e : entries) byLateType[e.lateType].push_back(&e);
  std::printf("\nImplementations per late type:\n");
  for (const auto& [lateType, list] : byLateType) {
    std::printf("  %s\n", lateType.c_str());
    for (const ZYNDictionaryEntry* e : list)
      std::printf("    %-32s -> %s\n", e->interfaceName.c_str(), e->implementation.c_str());
  }
  std::vector<std::string> factories = ZYNListClassFactories();
  if (!factories.empty()) {
    std::printf("\nClass factories:\n");
    for (const std::string& f : factories) std::printf("  %s\n", f.c_str());
  }
}

// An interface pointer may belong to a separate implementation object, so the name is read from
// what GetImpl returns. A null pointer, or an object that is not a sim::Object, gives "(unnamed)".
std::string NameOf(ZYNBaseUnknown* object) {
  auto* o = dynamic_cast<sim::Object*>(object ? object->GetImpl() : nullptr);
  return o ? o->name : std::string("(unnamed)");
}

// Queries the component for the interface by its run-time identifier, fetches one view list and
// prints the names on one line. `list` 2 selects GetViewList2; another value selects GetViewList4.
void PrintViewList(const char* title, ZYNBaseUnknown* component, const IID& iid, int list) {
  void* p = nullptr;
  // A null component, a failed query and a null result share one message, so the code below can
  // rely on a usable pointer.
  if (!component || FAILED(component->QueryInterface(iid, &p)) || !p) {
    std::printf("    %s: no ZYNIDbsViewsOfComponent\n", title);
    return;
  }
  // The cast from void* is unchecked: it holds only because PrintViews passes the identifier
  // declared for this very interface.
  auto* provider = static_cast<ZYNIDbsViewsOfComponent*>(p);
  ZYNListValZYNBaseUnknown_var views;
  ZYNDbsViewsOfComponentFilter filter;
  HRESULT hr = list == 2 ? provider->GetViewList2(views, &filter) : provider->GetViewList4(views, &filter);
  // Gives back the reference that QueryInterface added. The provider is not needed for printing,
  // and keeping the reference would show in the count of live objects at exit.
  provider->Release();
  // The result code is printed, not acted on, so a failing call still shows its line, with
  // "(none)" if the list stayed empty.
  std::printf("    list %d (0x%08X):", list, static_cast<unsigned>(hr));
  if (views.Size() == 0) std::printf(" (none)");
  // The list counts from 1. The comma comes before each name but the first, so two views print as
  // " Front view, Left view".
  for (int i = 1; i <= views.Size(); ++i) std::printf("%s %s", i > 1 ? "," : "", NameOf(views[i].get()).c_str());
  std::printf("\n");
}

// Prints lists 2 and 4 for each sheet and then for the drawing itself, so the sheets' answers can
// be compared with the drawing's.
void PrintViews(const host::Document& doc) {
  // Looked up once and used for all the lists; a second lookup would refill the storage that this
  // pointer refers to.
  const IID* iid = DeclaredIID("ZYNIDbsViewsOfComponent");
  if (!iid) {
    std::printf("The library declared no ZYNIDbsViewsOfComponent.\n");
    return;
  }
  // The default document has a view of each excluded type, Section view A-A (12) on Sheet.1 and
  // Section cut B-B (14) on Sheet.2, beside an Unfolded view of type 13 that the filter does not
  // name.
  std::printf("Views of each component (default filter: view types 12 and 14 left out):\n");
  auto* drawing = doc.drawing->Get<sim::drafting::DrawingFacet>();
  for (const sim::Ref<sim::Object>& sheet : drawing->sheets) {
    std::printf("  sheet %s\n", sheet->name.c_str());
    PrintViewList("sheet", sheet.get(), *iid, 2);
    PrintViewList("sheet", sheet.get(), *iid, 4);
  }
  std::printf("  drawing %s\n", doc.drawing->name.c_str());
  PrintViewList("drawing", doc.drawing.get(), *iid, 2);
  PrintViewList("drawing", doc.drawing.get(), *iid, 4);
}

}  // namespace

// Parses the arguments, loads the library, builds the document, plays the chosen command and
// checks for leftover objects. It returns 1 when loading fails or objects stay alive, 2 for an
// unknown argument or a failed menu or bar; the other commands supply their own status.
int main(int argc, char** argv) {
  std::string library = ZYN_QUARLIN_PATH;
  // The environment replaces the built path, and --library, read later, replaces both.
  if (const char* env = std::getenv("ZYN_QUARLIN_LIBRARY")) library = env;
  // With several command words the last one wins, because each simply overwrites this.
  std::string command = "demo";
  // Shared by `menu` and `bar`: "menu A bar B" plays the bar with both A and B selected.
  std::vector<std::string> menuObjects;
  std::vector<std::string> sheetArguments;
  std::vector<std::string> dimArguments;
  std::vector<std::string> visuArguments;
  std::vector<std::string> newDrawingArguments;
  host::FavouritesOptions favourites;
  std::string rangeText;
  host::PreviewOptions preview;
  // Its options are recognised only after the word `patterns`. Before it, --out is taken as the
  // preview's folder, and --filter is an unknown argument.
  host::PatternsOptions patterns;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Acts as soon as it is met, so nothing is loaded; an unknown argument standing before it is
    // reported instead.
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // The test for a following word, repeated in the branches below, lets an option without its
    // value fall through to the unknown-argument message.
    if (arg == "--library" && i + 1 < argc) {
      library = argv[++i];
    } else if ((arg == "--star" || arg == "--unstar") && i + 1 < argc) {
      // Presses are kept in command-line order, true for --star and false for --unstar, so a name
      // may appear in both.
      favourites.changes.emplace_back(argv[++i], arg == "--star");
    } else if (arg == "--settings" && i + 1 < argc) {
      favourites.settingsFolder = argv[++i];
    } else if (command == "patterns" && host::ParsePatternsOption(argc, argv, i, patterns)) {
    } else if ((arg == "--size" || arg == "--out") && i + 1 < argc) {
      (arg == "--size" ? preview.size : preview.folder) = argv[++i];
    } else if (arg == "demo" || arg == "registrations" || arg == "views" || arg == "favourites" || arg == "preview" ||
               arg == "patterns") {
      command = arg;
    } else if (arg == "range" && i + 1 < argc) {
      // The text is required: a bare `range` ends as an unknown argument.
      command = arg;
      rangeText = argv[++i];
    } else if (arg == "sheets") {
      // Takes the following words up to one that starts with '-'. Command words are not recognised
      // there: in "sheets Sheet.2 views", `views` becomes a sheet argument. The other commands
      // with word lists collect them the same way.
      command = arg;
      while (i + 1 < argc && argv[i + 1][0] != '-') sheetArguments.emplace_back(argv[++i]);
    } else if (arg == "newdrawing") {
      command = arg;
      while (i + 1 < argc && argv[i + 1][0] != '-') newDrawingArguments.emplace_back(argv[++i]);
    } else if (arg == "dimformat") {
      command = arg;
      while (i + 1 < argc && argv[i + 1][0] != '-') dimArguments.emplace_back(argv[++i]);
    } else if (arg == "visualization") {
      command = arg;
      while (i + 1 < argc && argv[i + 1][0] != '-') visuArguments.emplace_back(argv[++i]);
    } else if (arg == "menu" || arg == "bar") {
      command = arg;
      while (i + 1 < argc && argv[i + 1][0] != '-') menuObjects.emplace_back(argv[++i]);
    } else {
      std::fprintf(stderr, "zynhost: unknown argument '%s'\n\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }

  // Runs before dlopen, so what it prepares is in place while the library registers itself. It
  // depends on the command word; the demo plays the new-drawing road without this call.
  if (command == "newdrawing") host::PrepareNewDrawing(newDrawingArguments);
  // Loading runs the library's registration: nothing else is called.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
  // RTLD_NOW resolves functions at load time, so a missing one is reported here through dlerror
  // rather than at its first call.
  if (!handle) {
    std::fprintf(stderr, "zynhost: cannot load %s: %s\n", library.c_str(), dlerror());
    return 1;
  }
  using Marker = int (*)();
  // The symbol may be absent; the marker is then printed as 0. An unknown module likewise prints 0
  // registrations, so a library that loads without registering can be told from one that fails to
  // load.
  auto marker = reinterpret_cast<Marker>(dlsym(handle, "BRENVIK_QPX2_INTERNAL_ZYNQuarlin"));
  const ZYNOMModule* module = ZYNOMModule::Find("ZYNQuarlin");
  std::printf("Loaded %s (marker %d, %d registrations)\n\n", library.c_str(), marker ? marker() : 0,
              module ? module->GetRegistrationCount() : 0);

  int status = 0;
  {
    // Built after loading, so the registered implementations are available to it. The enclosing
    // block destroys the document before the live objects are counted; without the block its
    // objects would be reported as left over.
    host::Document doc = host::BuildDefaultDocument();
    if (command == "demo" || command == "registrations") PrintRegistrations();
    if (command == "demo") std::printf("\n");
    if (command == "demo" || command == "views") PrintViews(doc);
    // The default applies to `menu` alone: `bar` shares the list, and for it an empty selection is
    // a valid case.
    if (command == "menu" && menuObjects.empty()) menuObjects.emplace_back("Front view");
    if (command == "menu" && !host::PlayMenu(doc, menuObjects)) status = 2;
    if (command == "demo")
      for (const char* object : {"Front view", "Sheet.2", "Text.1", "Table.1"}) {
        std::printf("\n");
        // The demo ignores the results of its roads, so a refusal in one neither stops the next
        // nor changes the exit status.
        host::PlayMenu(doc, {object});
      }
    if (command == "favourites") status = host::RunFavourites(doc, favourites);
    if (command == "patterns") status = host::RunPatterns(patterns);
    if (command == "bar" && !host::PlayBar(doc, menuObjects)) status = 2;
    // The first element is spelled out because the loop deduces the list's type from it; the
    // braced names after it convert to that type. The three rounds select nothing, the drawing and
    // a view.
    if (command == "demo")
      for (std::vector<std::string> selection : {std::vector<std::string>{}, {"Drawing1"}, {"Front view"}}) {
        std::printf("\n");
        host::PlayBar(doc, selection);
      }
    if (command == "sheets") status = host::PlaySheets(doc, sheetArguments);
    if (command == "range") status = host::PlayRange(handle, rangeText);
    if (command == "preview") status = host::RunPreview(doc, preview);
    if (command == "dimformat") status = host::PlayDimFormat(doc, dimArguments);
    if (command == "newdrawing") status = host::PlayNewDrawing(doc, newDrawingArguments);
    if (command == "visualization") status = host::PlayVisualization(doc, visuArguments);
    // These roads share one document with the menus and bars above, so a road may meet what an
    // earlier one changed; keep that in mind when reordering them.
    if (command == "demo") {
      // Every other road, in the order of --help; files go to the temporary
      // folder, so the demo leaves the user's settings alone.
      std::printf("\n");
      // Sheet.1 was built with scale 0.5, so 1:4, which is 0.25, asks for a real change.
      host::PlaySheets(doc, {"Sheet.1", "globalScaleEditor=1:4"});
      std::printf("\n");
      // No view is named, so the changes go to the default, all three views of the layout.
      host::PlayVisualization(doc, {"pHideIn3D=on", "pForceAnnotation=on"});
      std::printf("\n");
      host::PlayDimFormat(doc, {"Dimension.4", "SpinnerOffset=3"});
      std::printf("\n");
      host::FavouritesOptions demoFavourites;
      // True presses the star, as --star does on the command line.
      demoFavourites.changes.emplace_back("Sheet.2", true);
      demoFavourites.settingsFolder = host::DemoFolder("zynhost-favourites");
      host::RunFavourites(doc, demoFavourites);
      std::printf("\n");
      // Covers three forms in one text: a span, a plain index, and an index with sub-index 2 and
      // the name Front.
      host::PlayRange(handle, "1-3,5,7#2[Front]");
      std::printf("\n");
      host::PatternsOptions demoPatterns;
      // Just the folder is set; kind, page and cell keep their defaults.
      demoPatterns.out = host::DemoFolder("zynhost-patterns");
      host::RunPatterns(demoPatterns);
      std::printf("\n");
      host::RunPreview(doc, host::DemoPreviewOptions());
      std::printf("\n");
      host::PlayNewDrawing(doc, {"sheet", "orientation=portrait"});
    }
  }
  // The current editor outlives the document and still holds the last selection and the UI-active
  // drawing. The reset therefore comes after the block and before the count.
  sim::Reset();
  // Makes a reference leak visible as a failure: this status replaces whatever the command
  // returned, even a 2.
  if (ZYNBaseUnknown::LiveObjects() != 0) {
    std::fprintf(stderr, "zynhost: %ld component objects left alive\n", ZYNBaseUnknown::LiveObjects());
    status = 1;
  }
  return status;
}
