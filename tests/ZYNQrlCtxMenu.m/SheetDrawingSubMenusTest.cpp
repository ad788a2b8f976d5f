// The sheet and drawing sub-menus: selections against the printed chain.
#include <functional>
#include <vector>

#include "SimAnnotationSets.h"
#include "SimDimensions.h"
#include "SimSheetMenu.h"
#include "SimWorkingContext.h"
#include "SubMenuFixture.h"
#include "ZYNIDesignTableAppExtn.h"

namespace submenutest {
namespace {

// Builds simulated drawings, selects objects in them and compares the text that SubMenu returns
// with strings put together from Starter. Because whole strings are compared in most checks, item
// order, nesting (two leading spaces for a container's child) and availability are tested
// together. A test first registers headers, then attaches facets and Answers to objects, calls
// Select, and last calls SubMenu with the picked object. The fixtures cover sheets and drawings,
// tables, and texts; symbols use the base fixture directly. Cases of one table run on the same
// drawing, so objects from earlier cases remain there.
std::string Starter(const std::string& item, const std::string& header, bool available = true) {
  return "starter " + item + " -> " + header + (available ? " available\n" : " unavailable\n");
}
const std::string kSheetForcePick = Starter("ZYN2DLForcePickModeStr", "DrwForcePick");
const std::string kUpgrade = Starter("ZYNDrwViewGeometryUpgradeStr", "ZYNDrwUpgradeHdr");
const std::string kRefresh = Starter("ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr");
const std::string kAlign = Starter("ZYNDrwViewViewTextAlignStdStr", "ZYNDrwViewViewTextAlignStdHdr");
// The container line itself is not indented; its children below carry two leading spaces, which is
// how the expected text tells nested items from top-level ones.
const std::string kPrintArea = "container ZYNDrwPrintAreaSnu\n";
// Activate and deactivate share one item name, so only the header after the arrow shows which of
// the two was chosen.
const std::string kActivate = "  " + Starter("ZYNDrwActivOrDeactivPrintAreaStr", "ZYNDrwActivatePrintAreaHdr");
const std::string kDeactivate = "  " + Starter("ZYNDrwActivOrDeactivPrintAreaStr", "ZYNDrwDeactivatePrintAreaHdr");
const std::string kVisualize = "  " + Starter("ZYNDrwVisualizePrintAreaStr", "ZYNDrwVisualizePrintAreaHdr");
const std::string kVisualizeOff = "  " + Starter("ZYNDrwVisualizePrintAreaStr", "ZYNDrwVisualizePrintAreaHdr", false);
const std::string kReorderSheet = Starter("ZYNDrwReorderSheetStr", "ZYNDrwReorderObjectHdr");
const std::string kSort = Starter("ZYNDrwSortStr", "ZYNDrwSortHdr");
const std::string kTemplates = Starter("ZYNDrwCreatePLMTemplatesStr", "ZYNDrwCreatePLMTemplatesHdr");

// The sheet cases expect this line when the selected sheets have no Answers facet; the cases that
// add Answers without setting it expect no such line.
const std::string kReplaceAll = Starter("ZYNDrwReplaceAllDetailByRevStr", "ZYNDrwReplaceAllDetailByRevHdr");
// A sheet's own answers: refresh allowed, and its details replaceable.
const std::string kSheetOwn = kSheetForcePick + kRefresh;

// An item whose header is not registered drops out of the chain, as the test that unregisters
// DrwForcePick relies on, so a new expected item needs its header registered too.
const char* const kSheetHeaders[] = {"ZYNDrwActivatePrintAreaHdr", "ZYNDrwDeactivatePrintAreaHdr",
                                     "ZYNDrwVisualizePrintAreaHdr", "ZYN2DLIsolateUseEdgeHdr", "DrwIsolate"};

class SheetDrawingSubMenus : public SubMenuTest {
 public:
  // GoogleTest constructs a new fixture for each test, so the headers are registered before each
  // test body runs.
  SheetDrawingSubMenus() {
    for (const char* name : kSheetHeaders) sim::menu::RegisterHeader(name);
  }
  // A new sheet of the drawing, made current when asked.
  Object* NewSheet(bool current = false) {
    // The counter starts at 1 and is incremented before use, so the first sheet made here is
    // "Sheet.2" and names do not repeat within a test.
    Object* s = sim::drafting::AddSheet(*drawing, "Sheet." + std::to_string(++sheets));
    // The drawing holds a single current sheet. A call with false leaves the earlier one in place,
    // so a sheet from a previous case can still be current.
    if (current) drawing->Get<sim::drafting::DrawingFacet>()->current = s;
    return s;
  }
  // Returns the facet so that a case can go on to change its answer, as the failing-state case
  // does. An active value of 0 means inactive.
  static sim::drafting::PrintAreaStateFacet* PrintArea(Object* s, unsigned char active) {
    auto* area = s->Add<sim::drafting::PrintAreaStateFacet>();
    area->active = active;
    return area;
  }
  int sheets = 1;
};

TEST_F(SheetDrawingSubMenus, SheetSelectionsAgainstTheirMenus) {
  struct Case {
    const char* what;
    // The lambda runs in the loop, not while the table is built, so a case's sheets do not exist
    // until its turn comes. The sheet it returns becomes the argument of SubMenu.
    std::function<Object*()> arrange;  // selects and answers the picked sheet
    std::string expected;
  } cases[] = {
      {"the current sheet without print-area interface: all active, visualize offered",
       [&] {
         // No print-area facet is added, and a sheet without one counts as active: deactivate is
         // expected, not activate.
         Object* a = NewSheet(true);
         Select({a});
         return a;
       },
       kSheetOwn + kPrintArea + kDeactivate + kVisualize + kReplaceAll},
      {"a sheet that is not current: visualize unavailable",
       [&] {
         // The sheet made current by the first case is still current, so this one differs from
         // that case in just that respect.
         Object* a = NewSheet();
         Select({a});
         return a;
       },
       kSheetOwn + kPrintArea + kDeactivate + kVisualizeOff + kReplaceAll},
      {"two sheets, one print area inactive: activate, visualize unavailable",
       [&] {
         Object* a = NewSheet(true);
         Object* b = NewSheet();
         PrintArea(a, 1);
         // One inactive sheet is enough to turn the item to activate: the states are 1 and 0, and
         // the expected header is the activating one.
         PrintArea(b, 0);
         Select({a, b});
         return a;
       },
       kSheetOwn + kPrintArea + kActivate + kVisualizeOff + kReplaceAll},
      {"two sheets both active: deactivate, visualize unavailable (two sheets)",
       [&] {
         Object* a = NewSheet(true);
         Object* b = NewSheet();
         PrintArea(a, 1);
         // Sheet a is current and both areas are active, so the number of selected sheets is what
         // makes visualize unavailable here.
         PrintArea(b, 1);
         Select({a, b});
         return a;
       },
       kSheetOwn + kPrintArea + kDeactivate + kVisualizeOff + kReplaceAll},
      {"a failing print-area state does not count as inactive",
       [&] {
         Object* a = NewSheet(true);
         // The stored state is 0, but the E_FAIL answer means it must not be used. The expected
         // menu is the same as for a sheet with no print-area facet.
         PrintArea(a, 0)->answer = E_FAIL;
         Select({a});
         return a;
       },
       kSheetOwn + kPrintArea + kDeactivate + kVisualize + kReplaceAll},
      {"the current sheet with an inactive print area",
       [&] {
         Object* a = NewSheet(true);
         // The same state as in the failing case, now with a successful answer: the 0 counts,
         // giving activate and making visualize unavailable even on the current sheet.
         PrintArea(a, 0);
         Select({a});
         return a;
       },
       kSheetOwn + kPrintArea + kActivate + kVisualizeOff + kReplaceAll},
      {"upgrade and refresh answered by the second sheet; templates by both",
       [&] {
         Object* a = NewSheet();
         Object* b = NewSheet();
         a->Add<Answers>()->Set("Template", S_OK);
         // Only b allows upgrade and refresh, while the picked sheet is a. The two items must
         // therefore come from looking at the whole selection, not just the picked object.
         b->Add<Answers>()->Set("Upgrade", S_OK)->Set("Refresh", S_OK)->Set("Template", S_OK);
         Select({a, b});
         return a;
       },
       kSheetForcePick + kUpgrade + kRefresh + kPrintArea + kDeactivate + kVisualizeOff + kTemplates},
      {"a sheet and a view: no sheet item, the common ones still considered",
       [&] {
         Object* a = NewSheet();
         // Adding a view removes even the force-pick and print-area items, which the pure sheet
         // selections above get.
         Select({a, front});
         return a;
       },
       kReplaceAll},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Must run before SubMenu, since it also makes the selection that the menu is built from.
    Object* picked = c.arrange();
    EXPECT_EQ(SubMenu(picked), c.expected);
  }
  // The sheet builder itself raises nothing on these selections (the
  // answers and the reorder service report on their own).
  for (const std::string& a : zyntest::Assertions())
    EXPECT_EQ(a.find("ZYNESheetContextualSubMenu"), std::string::npos) << a;
}

// Without the force-pick header the print-area container is the chain's
// first item; what follows it stays at the top level.
TEST_F(SheetDrawingSubMenus, ItemsAfterALeadingPrintAreaContainerStayAtTheTopLevel) {
  sim::menu::UnregisterHeader("DrwForcePick");
  Object* a = NewSheet(true);
  // Setting only Template also keeps the refresh and replace-all lines out, so nothing stands
  // before the container once the force-pick header is gone.
  a->Add<Answers>()->Set("Template", S_OK);
  Select({a});
  // kTemplates has no leading spaces while the two print-area items do; a template item wrongly
  // nested in the container would fail this comparison.
  EXPECT_EQ(SubMenu(a), kPrintArea + kDeactivate + kVisualize + kTemplates);
}

const std::string kIsolate = Starter("DrwIsolate", "DrwIsolate");

// A view of the drawing whose lock reads `lock`, generated from the 3D model
// or not; `readable` false leaves the lock unreadable.
void MakeView(Object* view, bool generated, int lock, bool readable = true) {
  // The view must already have a ViewFacet, as this changes it in place. The lock value goes on
  // ViewStatusFacet in either case; without DibViewFacet it is there but cannot be read, so a
  // stored 0 does not count as unlocked.
  view->Get<sim::drafting::ViewFacet>()->generated = generated;
  if (readable) view->Add<sim::drafting::DibViewFacet>();
  view->Add<sim::dims::ViewStatusFacet>()->lock = lock;
}

// Isolation needs one view that is both generated and readably unlocked. The first three cases
// each miss one of these conditions, and the last meets them all.
TEST_F(SheetDrawingSubMenus, DrawingIsolationAgainstItsViews) {
  struct Case {
    const char* what;
    bool generated;
    int lock;
    bool readable;
    std::string expected;
  } cases[] = {
      // In this order: each case adds its view to those of the cases before.
      {"a generated, locked view", true, 1, true, ""},
      {"an unlocked view not generated", false, 0, true, ""},
      {"a generated view whose lock cannot be read counts as locked", true, 0, false, ""},
      {"a generated, unlocked view", true, 0, true, kIsolate},
  };
  // An Answers facet with nothing set keeps the drawing's other items out, so the expected text is
  // either empty or the isolation item alone.
  drawing->Add<Answers>();
  Object* s = sim::drafting::AddSheet(*drawing, "Sheet.2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Views pile up on the one sheet. The qualifying view has to come last: the final case shows
    // that it brings the item even beside three views that do not qualify.
    MakeView(sim::drafting::AddView(*s, c.what), c.generated, c.lock, c.readable);
    Select({drawing.get()});
    EXPECT_EQ(SubMenu(drawing.get()), c.expected);
  }
}

TEST_F(SheetDrawingSubMenus, DrawingItemsFollowTheDrawingsOwnAnswers) {
  drawing->Add<Answers>()->Set("Upgrade", S_OK)->Set("Refresh", S_OK)->Set("Template", S_OK);
  Select({drawing.get()});
  EXPECT_EQ(SubMenu(drawing.get()), kUpgrade + kRefresh + kTemplates);
  // A view selected under a drawing that is not the UI-active one: none of
  // the drawing's items; the view's common item is still considered.
  Ref<Object> other = sim::drafting::NewDrawing("Other");
  // Allows the upgrade on purpose: its absence from the expected text then shows that the answer
  // of a drawing that is not active is disregarded.
  other->Add<Answers>()->Set("Upgrade", S_OK);
  Select({front});
  EXPECT_EQ(SubMenu(other.get()), kReplaceAll);
}

// A 2D-layout sheet offers isolation with use-edges while one of its views
// is unlocked and of a type that can be isolated; a drafting sheet never.
TEST_F(SheetDrawingSubMenus, LayoutSheetIsolationAgainstItsViews) {
  const std::string isolate = Starter("ZYN2DLIsolateUseEdgeStr", "ZYN2DLIsolateUseEdgeHdr");
  struct Case {
    const char* what;
    ZYNDrwViewType type;
    int lock;
    HRESULT lockAnswer;
    bool offered;
  } cases[] = {
      // In this order: each case adds its view to those of the cases before.
      {"a locked front view", ZYNDrwViewFront, 1, S_OK, false},
      {"an unlocked isometric view", ZYNDrwViewIsometric, 0, S_OK, false},
      {"a view whose lock cannot be read", ZYNDrwViewTop, 0, E_FAIL, false},
      {"an unlocked view of a type beyond the known ones", 15, 0, S_OK, true},
  };
  Object* s = sim::drafting::AddSheet(*drawing, "Sheet2DL.1", false, "Sheet2DL");
  // This facet is what the later drafting sheet from NewSheet does not get.
  s->Add<sim::drafting::LayoutSheetFacet>();
  bool unreadable = false;  // a view so far whose lock is reported
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stays true once set, because the unreadable view remains on the sheet. The fourth case has
    // an S_OK lock of its own but still expects an assertion from the third view.
    unreadable = unreadable || FAILED(c.lockAnswer);
    Object* view = sim::drafting::AddView(*s, c.what, c.type, "View2DL");
    auto* lock = view->Add<sim::drafting::UpdateLockFacet>();
    lock->status = c.lock;
    lock->answer = c.lockAnswer;
    Select({s});
    // The counter keeps growing across cases, so only its increase during this one SubMenu call is
    // meaningful.
    const int before = zyntest::FalseAssertions();
    // Searches for the one item instead of comparing the whole text, so other items of the sheet
    // do not affect the result.
    EXPECT_EQ(SubMenu(s).find(isolate) != std::string::npos, c.offered);
    // Checks both directions: the first two cases must raise no false assertion, the last two must
    // raise at least one.
    EXPECT_EQ(zyntest::FalseAssertions() > before, unreadable);
  }
  // The same views under a drafting sheet.
  Object* plain = NewSheet();
  sim::drafting::AddView(*plain, "Unlocked front view");
  Select({plain});
  EXPECT_EQ(SubMenu(plain).find(isolate), std::string::npos);
}

}  // namespace
}  // namespace submenutest

namespace submenutest {
namespace {

namespace dr = sim::drafting;

// Expected ahead of the table items, and left out along with them when there are none.
const std::string kTableSep = "separator ZYNDrwTableSubMenuSep\n";
const std::string kEditBOM = Starter("ZYNDrwEditBOMStr", "ZYNDrwEditBOMHdr");
const std::string kIsolateRef = Starter("ZYNDbcIsolateFromRefStr", "ZYNDbcIsolateFromRefHdr");

// Adds no members: what matters to the menu is that the object carries this interface, which marks
// a table's application as a design table.
class DesignTableFacet : public ZYNIDesignTableAppExtn {};

// A table leads to its application through TableModelFacet; a bill of material is an application
// whose ReportTableFacet points on to an object with ReportRepFacet.
class TableSubMenus : public SubMenuTest {
 public:
  TableSubMenus() {
    sim::menu::RegisterHeaders({"ZYNDrwEditBOMHdr", "ZYNDbcIsolateFromRefHdr"});
    bom = dr::NewObject("ReportTable");
    Ref<Object> rep = dr::NewObject("ReportRep");
    rep->Add<dr::ReportRepFacet>();
    bom->Add<dr::ReportTableFacet>()->rep = rep.get();
    // The local Ref ends with the constructor, so this copy keeps the report object referenced for
    // as long as the fixture lives.
    reps.push_back(rep);
    design = dr::NewObject("DesignTable");
    design->Add<DesignTableFacet>();
  }
  // A table of the front view behind `application` (none when null), with
  // the refresh answer given.
  Object* NewTable(Object* application, HRESULT refresh = S_FALSE) {
    // Refresh is set explicitly, with S_FALSE as the default, so that a refresh line appears only
    // in a case that asks for it. A null application leaves the table model as AddTable made it.
    Object* table = dr::AddTable(*front, "Table." + std::to_string(++tables));
    table->Add<Answers>()->Set("Refresh", refresh);
    if (application) table->Get<dr::TableModelFacet>()->application = application;
    return table;
  }
  Ref<Object> bom, design;
  std::vector<Ref<Object>> reps;
  int tables = 0;
};

TEST_F(TableSubMenus, TableSelectionsAgainstTheirMenus) {
  struct Case {
    const char* what;
    std::function<Object*()> arrange;
    std::string expected;
  } cases[] = {
      {"one table of a bill of material: edit and isolate",
       [&] {
         Object* a = NewTable(bom.get());
         Select({a});
         return a;
       },
       kTableSep + kEditBOM + kIsolateRef},
      {"two tables sharing one bill of material: neither edit nor isolate",
       [&] {
         Object* a = NewTable(bom.get());
         // The second table alone allows refresh, and that is enough for the item. Edit and
         // isolate disappear although both tables have a report behind them.
         Object* b = NewTable(bom.get(), S_OK);
         Select({a, b});
         return a;
       },
       kTableSep + kRefresh},
      {"a design table and a bill of material: isolate only",
       [&] {
         Object* a = NewTable(design.get());
         // Compared with the case before, the second application is a different object: isolate is
         // back, while edit still needs a single table.
         Object* b = NewTable(bom.get());
         Select({a, b});
         return a;
       },
       kTableSep + kIsolateRef},
      {"one table without report, design table or refresh: nothing",
       [&] {
         Object* a = NewTable(nullptr);
         Select({a});
         return a;
       },
       ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Object* picked = c.arrange();
    EXPECT_EQ(SubMenu(picked), c.expected);
  }
}

}  // namespace
}  // namespace submenutest

namespace submenutest {
namespace {

// The order of the codes is the expected menu order. The first, TL, gives "  starter
// ZYNDrwViewTextAlignTLStr -> ZYNDrwViewTextAlignTLHdr available"; the leading spaces place it
// inside the alignment container.
std::string Positions() {
  std::string out;
  for (const char* p : {"TL", "TC", "TR", "BL", "BC", "BR"})
    out +=
        "  " + Starter(std::string("ZYNDrwViewTextAlign") + p + "Str", std::string("ZYNDrwViewTextAlign") + p + "Hdr");
  return out;
}

class TextSubMenus : public SubMenuTest {
 public:
  // Uses the same six codes as Positions, plus the standard item. A code added to one list has to
  // be added to the other.
  TextSubMenus() {
    std::vector<std::string> names = {"ZYNDrwViewTextAlignStdHdr"};
    for (const char* p : {"TL", "TC", "TR", "BL", "BC", "BR"})
      names.push_back(std::string("ZYNDrwViewTextAlign") + p + "Hdr");
    for (const std::string& n : names) sim::menu::RegisterHeader(n.c_str());
  }
  Object* NewViewText(int version, HRESULT alignment, HRESULT refresh) {
    Object* text = sim::drafting::AddElement(*front, "View text", "AnnViewText");
    text->Add<Answers>()->Set("ViewTextAlignment", alignment)->Set("Refresh", refresh);
    // SetStandard is given a plain pointer, so the fixture holds the reference that keeps the
    // standard alive after this method returns.
    kept.push_back(sim::standard::NewStandard(version));
    sim::standard::SetStandard(*text, kept.back().get());
    return text;
  }
  std::vector<Ref<Object>> kept;
};

TEST_F(TextSubMenus, ViewTextSelectionsAgainstTheirMenus) {
  const std::string align = "container ZYNDrwViewTextAlignSnu\n";
  // This variable does not disturb the std::string uses below, because lookup of a name before ::
  // ignores variables.
  const std::string std =
      "  " + Starter("ZYNDrwViewTextAlignStdStr", "ZYNDrwViewTextAlignStdHdr") + "  separator ZYNDrwViewTextAlignSep\n";
  // Versions 130 and 110 lie on either side of the change that adds the standard item and its
  // separator. A refused alignment drops the whole container even at 130, and E_NOTIMPL for
  // refresh has the same effect as S_FALSE.
  struct Case {
    const char* what;
    int version;
    HRESULT alignment, refresh;
    std::string expected;
  } cases[] = {
      {"alignment and refresh on a recent standard", 130, S_OK, S_OK,
       "separator SeparatorText\n" + kRefresh + align + std + Positions()},
      {"an old standard: the six positions only", 110, S_OK, S_FALSE,
       "separator SeparatorText\n" + align + Positions()},
      {"refresh only", 130, S_FALSE, S_OK, "separator SeparatorText\n" + kRefresh},
      {"neither", 130, S_FALSE, E_NOTIMPL, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* text = NewViewText(c.version, c.alignment, c.refresh);
    Select({text});
    EXPECT_EQ(SubMenu(text), c.expected);
  }
}

TEST_F(TextSubMenus, TextOffersRefreshWhenOneTextAllowsIt) {
  Object* a = sim::drafting::AddText(*front, "A");
  Object* b = sim::drafting::AddText(*front, "B");
  // The picked text refuses refresh, so the first expectation can be met only through b.
  a->Add<Answers>()->Set("Refresh", S_FALSE);
  b->Add<Answers>()->Set("Refresh", S_OK);
  Select({a, b});
  EXPECT_EQ(SubMenu(a), "separator SeparatorText\n" + kRefresh);
  // The selection is left as it was; just the answer changes. The second call must read the
  // answers afresh, and the separator goes with the last item.
  b->Get<Answers>()->Set("Refresh", S_FALSE);
  EXPECT_EQ(SubMenu(a), "");
}

}  // namespace
}  // namespace submenutest

namespace submenutest {
namespace {

TEST_F(SubMenuTest, SymbolSelectionsAgainstTheirMenus) {
  // The base fixture is used directly here, so the test registers the headers for its own items.
  sim::menu::RegisterHeaders({"ZYNDbcIsolateFromRefHdr", "ZYNDbcReplaceLabelContentHdr", "ZYNDbcLegendModifcationHdr"});
  const std::string label = "separator SeparatorLabel\n";
  const std::string isolate = Starter("ZYNDbcIsolateFromRefStr", "ZYNDbcIsolateFromRefHdr");
  // The two label items are joined because the selections below expect them together or not at
  // all.
  const std::string content = Starter("ZYNDbcReplaceLabelContentStr", "ZYNDbcReplaceLabelContentHdr") +
                              Starter("ZYNDbcLegendModifcationStr", "ZYNDbcLegendModifcationHdr");
  Ref<Object> target = sim::drafting::NewObject("Part");
  auto symbol = [&](const char* name, bool referenced) {
    Object* s = sim::drafting::AddElement(*front, name, "DrwAnnSymbol");
    // Both symbols allow refresh, so that line stays in all three expectations and the differences
    // come from the references and the selection.
    s->Add<Answers>()->Set("Refresh", S_OK);
    auto* facet = s->Add<sim::drafting::Symbol2DFacet>();
    if (referenced) facet->references.emplace_back(static_cast<ZYNBaseUnknown*>(target.get()));
    return s;
  };
  Object* plain = symbol("Plain", false);
  Object* referenced = symbol("Referenced", true);
  Object* text = sim::drafting::AddText(*front, "Text");
  // With nothing set, the text contributes no refresh of its own.
  text->Add<Answers>();

  Select({plain});
  EXPECT_EQ(SubMenu(plain), label + kRefresh + content);
  Select({plain, referenced});
  // One symbol with a reference is enough for isolate, even though the picked one has none.
  EXPECT_EQ(SubMenu(plain), label + kRefresh + isolate + content);
  // Two symbols and a text: the count differs from the size.
  Select({plain, referenced, text});
  // Two symbols in a selection of three: isolate and the label items are withdrawn, while refresh
  // remains because the symbols still allow it.
  EXPECT_EQ(SubMenu(plain), label + kRefresh);
}

}  // namespace
}  // namespace submenutest
