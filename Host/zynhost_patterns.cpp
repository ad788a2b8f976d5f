// zynhost patterns: the classic pattern chooser over the built-in pattern
// table, driven as its user would (the filter combo, the page buttons), and
// three pictures written as PNG files: the page as the chooser's viewer
// shows it, one pattern's swatch drawn alone, and its panel preview.
//
// The host does not link the library: its classes are reached by their
// exported symbols in the library that main() loaded.
#include "zynhost_patterns.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "SimDialogControls.h"
#include "SimDialogWindows.h"
#include "SimGraphics.h"
#include "SimVisu.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DViewer.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgPushButton.h"
#include "ZYNIULMBaseUI.h"
#include "ZYNPatternFrameChooser.h"
#include "ZYNPatternTable.h"
#include "ZYNPixelImage.h"
#include "ZYNPrint2DRepImage.h"
#include "ZYNQrlPatternVisuProxy.h"

namespace host {
namespace {

// Resolves the library's entry points, builds a pattern table and a chooser over it, and then
// works the chooser through the controls it finds by name. One table serves the whole run: the
// chooser pages over it, the printed list of indices is worked out from it, and the swatch and
// panel preview are drawn from one of its entries. The filter has to be chosen before the page
// buttons are pushed, since pages are counted within the filtered list. A picture that fails is
// reported and sets the exit status, but the later ones are still tried.
const char* const kFilters[] = {"all", "hatching", "dotting", "coloring", "motif", "vector"};
// The grid goes to the chooser and also into the page arithmetic of RunPatterns, 4 x 3 = 12
// patterns a page, so both must keep using these constants.
constexpr int kWidth = 400, kHeight = 300, kColumns = 4, kRows = 3;

// The cast is unchecked: the function type given must match the mangled name by hand. A missing
// symbol comes back as null after its name is printed.
template <class Function>
Function Symbol(const char* name) {
  void* found = dlsym(RTLD_DEFAULT, name);
  if (!found) std::fprintf(stderr, "zynhost: the library has no %s\n", name);
  return reinterpret_cast<Function>(found);
}

// The library's classes, made and driven through their exported symbols.
// Its type information is the library's too: the sanitizer's checks of
// dynamic types, which would need it here, are left out where they are used.
#define ZYNHOST_LIBRARY_TYPES [[gnu::no_sanitize("vptr")]]
// The aliases write member functions as plain functions taking the object as an explicit first
// argument, which is how the Itanium C++ ABI passes it. Each must be kept in step with the mangled
// name it is paired with below.
struct Library {
  using TableCtor = void (*)(void*);
  using TableFill = void (*)(void*);
  using ChooserCtor = void (*)(void*, ZYNPatternTable*, ZYNDialog*, const ZYNString&, ZYNDlgStyle, float, float, int,
                               int, int, int, int, int);
  using ChooserBuild = void (*)(void*);
  using Swatch = void (*)(ZYN2DBagRep*, ZYNPatternVisu*, const ZYNMathPoint2Df&, const ZYNMathPoint2Df&, int);
  using ItemCtor = void (*)(void*, const ZYNPatternVisu*, unsigned char);

  // These initialisers all run when a Library is made, so one run names every missing symbol and
  // not just the first.
  TableCtor tableCtor = Symbol<TableCtor>("_ZN15ZYNPatternTableC1Ev");
  TableFill tableFill = Symbol<TableFill>("_ZN15ZYNPatternTable17InitDynamicPrjRGBEv");
  ChooserCtor chooserCtor =
      Symbol<ChooserCtor>("_ZN22ZYNPatternFrameChooserC1EP15ZYNPatternTableP9ZYNDialogRK9ZYNStringlffiiiiii");
  ChooserBuild chooserBuild = Symbol<ChooserBuild>("_ZN22ZYNPatternFrameChooser5BuildEv");
  // No object pointer is passed here: the function is called as a static member, with the bag as
  // its first real argument.
  Swatch swatch = Symbol<Swatch>(
      "_ZN22ZYNPatternFrameChooser16AddPatternViewerEP11ZYN2DBagRepP14ZYNPatternVisuRK15ZYNMathPoint2DfS6_i");
  ItemCtor itemCtor = Symbol<ItemCtor>("_ZN22ZYNQrlPatternVisuProxyC1EPK14ZYNPatternVisuh");

  // Must hold before the New functions or swatch are used, as they call through the pointers
  // without testing them.
  bool Complete() const { return tableCtor && tableFill && chooserCtor && chooserBuild && swatch && itemCtor; }

  // The block is sized by the header's sizeof, so header and library must agree on the class
  // layout. The constructor has to run before the fill, and the caller releases the result.
  ZYNHOST_LIBRARY_TYPES ZYNPatternTable* NewTable() const {
    void* memory = ::operator new(sizeof(ZYNPatternTable));
    tableCtor(memory);
    auto* table = static_cast<ZYNPatternTable*>(memory);
    tableFill(table);
    return table;
  }
  // The chooser keeps no parent dialog (null), and Build must follow the constructor before
  // children are looked up by name.
  ZYNHOST_LIBRARY_TYPES ZYNPatternFrameChooser* NewChooser(ZYNPatternTable* table) const {
    void* memory = ::operator new(sizeof(ZYNPatternFrameChooser));
    chooserCtor(memory, table, nullptr, "PatternChooser", 0, kWidth, kHeight, kColumns, kRows, 1, 1, 1, 0);
    auto* chooser = static_cast<ZYNPatternFrameChooser*>(memory);
    chooserBuild(chooser);
    return chooser;
  }
  ZYNHOST_LIBRARY_TYPES ZYNQrlPatternVisuProxy* NewItem(const ZYNPatternVisu* pattern) const {
    void* memory = ::operator new(sizeof(ZYNQrlPatternVisuProxy));
    itemCtor(memory, pattern, 1);
    return static_cast<ZYNQrlPatternVisuProxy*>(memory);
  }
};

// The project's resources (the none pattern's image), beside the build tree
// the host runs from.
void FindResources() {
  std::error_code error;
  std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", error);
  // The first step drops the program's own name, and the nearest match wins: /w/build/bin/zynhost
  // tries /w/build/bin, /w/build, then /w. If the link cannot be read or nothing matches, the
  // image folders stay as they were.
  for (int up = 0; up < 5 && !error && at.has_parent_path(); ++up) {
    at = at.parent_path();
    if (std::filesystem::is_directory(at / "Quarlin" / "resources")) {
      sim::visu::SetImageFolders({(at / "Quarlin" / "resources").string()});
      return;
    }
  }
}

// A null image and a failed write end alike, in false and a printed line. The image is not
// released here; that stays with the caller.
bool Write(const ZYNPixelImage* image, const std::filesystem::path& path, const char* what) {
  if (!image || !sim::visu::WritePNG(*image, path.string())) {
    std::printf("  %s: not written\n", what);
    return false;
  }
  std::printf("  %s: %s (%d x %d)\n", what, path.string().c_str(), image->GetWidth(), image->GetHeight());
  return true;
}

const char* KindName(PatternType kind) {
  switch (kind) {
    case PatternTypeNone:
      return "none";
    case PatternTypeHatching:
      return "hatching";
    case PatternTypeDotting:
      return "dotting";
    case PatternTypeColoring:
      return "colouring";
    case PatternTypeMotif:
      return "motif";
    case PatternTypeVector:
      return "vector";
    default:
      return "?";
  }
}
}  // namespace

bool ParsePatternsOption(int argc, char** argv, int& i, PatternsOptions& options) {
  const std::string arg = argv[i];
  // Tested before the name, so a last argument without a value is refused and i stays where it
  // was. On success i rests on the value, ready for the caller's own step.
  if (i + 1 >= argc) return false;
  if (arg == "--out") {
    options.out = argv[++i];
  } else if (arg == "--filter") {
    options.filter = argv[++i];
  } else if (arg == "--page") {
    options.page = std::atoi(argv[++i]);
  } else if (arg == "--cell") {
    // Text that is no number becomes 0 and so picks table entry 0; a negative number acts like the
    // default.
    options.cell = std::atoi(argv[++i]);
  } else {
    return false;
  }
  return true;
}

ZYNHOST_LIBRARY_TYPES int RunPatterns(const PatternsOptions& options) {
  const Library library;
  if (!library.Complete()) return 1;
  int line = -1;
  // The position found is used twice more, as the line to select in the combo and to derive the
  // pattern kind, so kFilters must keep the combo's order.
  for (int i = 0; i < 6; ++i)
    if (options.filter == kFilters[i]) line = i;
  if (line < 0) {
    std::fprintf(stderr, "zynhost: unknown pattern filter '%s' (all, hatching, dotting, coloring, motif, vector)\n",
                 options.filter.c_str());
    return 2;
  }
  FindResources();
  std::error_code error;
  // The error is not examined: a folder that cannot be made shows up later as pictures not
  // written.
  std::filesystem::create_directories(options.out, error);

  ZYNPatternTable* table = library.NewTable();
  ZYNPatternFrameChooser* chooser = library.NewChooser(table);
  auto* combo = dynamic_cast<ZYNDlgCombo*>(chooser->FindChild("FilterCombo"));
  auto* next = dynamic_cast<ZYNDlgPushButton*>(chooser->FindChild("Next"));
  auto* viewer = dynamic_cast<ZYN2DViewer*>(chooser->FindChild("Viewer2D"));
  int status = 0;
  if (!combo || !next || !viewer) {
    std::printf("The chooser has no filter, page button or viewer.\n");
    status = 1;
  } else {
    if (line != 0) sim::dialog::SelectLine(combo, line);
    // Counts only pushes that succeeded, so asking for too high a page ends on the last one
    // reached, and that number is printed.
    int page = 0;
    while (page < options.page && sim::dialog::Push(next)) ++page;
    // The indices the filter shows: entry 0, then every entry of the kind.
    const PatternType kind = line == 0   ? PatternTypeAll
                             : line == 5 ? PatternTypeVector
                                         : static_cast<PatternType>(line);
    ZYNRawCollint indices;
    for (int i = 0; i < table->count; ++i)
      if (table->entries[i] && (i == 0 || kind == PatternTypeAll || table->entries[i]->kind == kind)) indices.Append(i);
    // Rounds up: 25 patterns give (25 + 11) / 12 = 3 pages, 24 give 2.
    const int pages = (indices.Size() + kColumns * kRows - 1) / (kColumns * kRows);
    std::printf("Pattern chooser, filter %s: %d patterns, page %d of %d\n", kFilters[line], indices.Size(), page + 1,
                pages);
    std::printf("  patterns of the page:");
    // Zero-based, while the list counts from 1: page 1 starts at 12 and is read from indices[13].
    const int first = page * kColumns * kRows;
    for (int i = first; i < first + kColumns * kRows && i < indices.Size(); ++i) std::printf(" %d", indices[i + 1]);
    std::printf("\n");

    // The pattern drawn alone: the one asked for, else the page's first
    // other than the none pattern.
    int index = options.cell;
    for (int i = first; index < 0 && i < first + kColumns * kRows && i < indices.Size(); ++i)
      if (indices[i + 1] != 0) index = indices[i + 1];
    if (index < 0) index = 0;
    // An index past the table or an empty slot is reported and replaced by entry 0, without
    // changing the exit status.
    if (index >= table->count || !table->entries[index]) {
      std::printf("  no pattern %d in the table (0 to %d)\n", index, table->count - 1);
      index = 0;
    }
    ZYNPatternVisu* pattern = table->entries[index];
    std::printf("  pattern %d: %s \"%s\"\n", index, KindName(pattern->kind), pattern->name.ConvertToChar());

    const std::filesystem::path out(options.out);
    if (!Write(viewer->GetImage(), out / "patterns_page.png", "page")) status = 1;

    ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
    library.swatch(bag, pattern, {0, 0}, {96, 96}, 1);
    ZYNPrint2DRepImage printer(bag);
    printer.GetSupport()->SetBackgroundColor(1, 1, 1);
    ZYNPixelImage* cell = printer.Rasterize(96);
    if (!Write(cell, out / "patterns_cell.png", "cell")) status = 1;
    if (cell) cell->Release();
    // The printer draws from the bag, so the bag may go only after Rasterize.
    bag->Destroy();

    ZYNQrlPatternVisuProxy* item = library.NewItem(pattern);
    ZYNIULMBaseUI_var ui(static_cast<ZYNBaseUnknown*>(item));
    // Drops the creation reference once ui is made; the item is used through ui from here on.
    item->Release();
    ZYNPixelImage* preview = nullptr;
    // Reset on failure, so that a pointer left by a failed call is neither written nor released.
    if (!ui || FAILED(ui->GetImage(&preview))) preview = nullptr;
    if (!Write(preview, out / "patterns_preview.png", "panel preview")) status = 1;
    if (preview) preview->Release();
  }
  // The chooser was built on the table's pointer, so it goes first.
  chooser->Release();
  table->Release();
  return status;
}

}  // namespace host
