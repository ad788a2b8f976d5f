// The drafting frame menu's items for hand-made selection summaries: each
// group and its order, the view-link items, the background-lock setting, the
// environment switches and missing headers, read through the menu printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimDrafting.h"
#include "SimDraftingSettings.h"
#include "SimFrame.h"
#include "SimKnowledge.h"
#include "SimMenu.h"
#include "SimMultiViewMenu.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "ZYNCheckHeader.h"
#include "ZYNCmdContainer.h"
#include "ZYNDftCtxMenuSummary.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNRadioHeader.h"
#include "ZynTest.h"

namespace {

using Summary = ZYNDftCtxMenuSummary;
using Infos = ZYNDftViewLinkPositioningInfos;
using sim::Object;
using sim::Ref;

// Fills selection summaries by hand, passes them to ZYNDftAddFrameMenuItems and compares the
// printed menu with the expected text, so the presence, order, nesting and availability of items
// are checked together. The fixture prepares settings, workshop, messages and headers; Activate
// then sets the UI-active object, a fill function sets counts and flags, and Items runs the
// request and prints the result. Command headers are shared by name and carry availability, check
// and radio state, so loops register them again where a leftover could matter. Settings,
// environment variables and the assertion log are shared in the same way.
class LayoutFacet : public ZYNI2DLayout {};

// Bound by reference, so a name added to the shared list is also unregistered by the test that
// empties the link containers.
const std::vector<const char*>& kLinkHeaders = sim::menu::kDraftingLinkHeaders;

// Also used inside loops, where it undoes what an earlier case unregistered or replaced. It has to
// run before a case's own unregistering, or it would put the missing header back.
void RegisterAllHeaders() { sim::menu::RegisterDraftingFrameHeaders(); }

// Sets an environment variable for the scope, restoring what was there.
class ScopedEnv {
 public:
  // Keeps the pointer and not a copy of the name, so the name must outlive the object; the callers
  // pass string literals.
  explicit ScopedEnv(const char* name) : _name(name) {
    // The old value is copied at once because setenv may invalidate the text that getenv returned.
    if (const char* old = std::getenv(name)) _old = old;
    // The last argument lets the new value replace an existing one.
    setenv(name, "1", 1);
  }
  ~ScopedEnv() {
    // An unset variable and one set to an empty text are told apart: the first is removed again,
    // the second gets its empty text back.
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  // A copy would restore the variable when it went out of scope, while the original scope still
  // relied on the value "1".
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* _name;
  // Has no value when the variable was not set on entry.
  std::optional<std::string> _old;
};

// The objects that summaries point at.
struct Doc {
  // The Refs own the objects and the summaries receive plain pointers from get(), so the Doc must
  // outlive a summary filled from it.
  Ref<Object> drawing;
  Ref<Object> layout;     // a 2D layout: answers ZYNIDrawing too
  Ref<Object> reference;  // the reference view of links, named "Front view"
  // Elements for the first-geometry, first-draw-item and first-path-object pointers. Tests attach
  // multi-view sub-menus to A and B; C stays without one, to show that such an element adds
  // nothing.
  Ref<Object> elementA, elementB, elementC;
};

// Picks what Activate writes into the summary. Layout fills both the drawing and the layout
// pointer, while None leaves both as a new summary has them.
enum class Active { Drawing, Layout, None };

// One row of a table test: a name for the failure trace, a function that fills the summary, and
// the exact text the menu must print. An empty expected text means that the request adds nothing.
struct Case {
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture; whatever objects they
  // need come in through the Doc.
  void (*fill)(Summary&, const Doc&);
  const char* expected;
  // Last and with a default, so that a row names it just when it runs in a 2D layout or without a
  // UI-active drawing.
  Active active = Active::Drawing;
};

// A description with behaviour 0, as a view's own answer makes it.
Infos* LinkOfBehaviour0(const Doc& doc, bool active) {
  // Goes with the two-argument constructor; the alignment and orientation statuses belong to the
  // four-argument one that LinkOfBehaviour1 uses.
  ZYNBaseUnknown_var reference = doc.reference.get();
  // The 0 given here means inactive. It is not the ActivationStatus value 0 that some tests set
  // afterwards, which stands for views that disagree.
  return new Infos(reference, active ? 1 : 0);
}
// A description with behaviour 1; a null reference gives an unlinked one.
Infos* LinkOfBehaviour1(ZYNBaseUnknown* referenceView, bool active, int alignment, int orientation) {
  // With a null reference the description keeps behaviour 1 but counts as not linked even when
  // `active` is true, which is how the test for the create item builds it.
  ZYNBaseUnknown_var reference = referenceView;
  // The statuses arrive as plain integers and are cast here, so that tables can list them as
  // numbers, including 0, which selects no radio entry.
  return new Infos(reference, active ? 1 : 0, static_cast<Infos::AlignmentStatus>(alignment),
                   static_cast<Infos::OrientStatus>(orientation));
}

// Googletest builds a new fixture for each test, so the constructor puts the shared simulation
// state in order before each test body. Loops that change this state must restore it themselves
// between cases.
class FrameMenuItems : public ::testing::Test {
 protected:
  FrameMenuItems() {
    doc.drawing = sim::drafting::NewDrawing("Drawing");
    doc.layout = sim::drafting::NewDrawing("Layout", "Layout2DL");
    // Adds the layout interface to an object that already answers as a drawing, so the same object
    // can fill both UI-active pointers of a summary.
    doc.layout->Add<LayoutFacet>();
    doc.reference = Object::Make("View");
    // This name appears in brackets in the title of the link container, as in "Link positioning
    // (Front view)".
    sim::knowledge::SetAlias(*doc.reference, "Front view");
    doc.elementA = Object::Make("DrwText");
    doc.elementB = Object::Make("DrwText");
    doc.elementC = Object::Make("DrwText");
    // A sheet request reads this lock, and a missing value logs a failed read. Without the line,
    // Check would fail on the sheet cases because it accepts no logged assertion.
    sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 0);
    // The current workshop names the message catalog of the link container title, so it must match
    // the catalog in which the title is defined next.
    sim::frame::Frame()->SetCurrentWorkshop("Drawing");
    sim::dialog::DefineMessage("Drawing", "DrwViewLinkPositioning.Title", "Link positioning");
    // The brackets come from a catalog of their own, so they are still found when a test switches
    // to another workshop.
    sim::dialog::DefineMessage("ZYNDrwHeader", "LeftParenthesis", "(");
    sim::dialog::DefineMessage("ZYNDrwHeader", "RightParenthesis", ")");
    // Both switches add items when set. Clearing them keeps the expected texts independent of the
    // environment in which the tests are started.
    unsetenv("ZYN_LACM_LA");
    unsetenv("DRW_AREAFILL_BOOLEAN_INTERSECT");
    RegisterAllHeaders();
  }

  // Has to run before the case's own changes, so that a case can still override the pointer, as
  // the lock test does when it sets uiActiveDrawing to null.
  void Activate(Summary& s, Active active) const {
    if (active == Active::Drawing) s.uiActiveDrawing = doc.drawing.get();
    // The layout is stored as drawing too. Items that need a UI-active drawing therefore still
    // appear, and the layout pointer then changes or removes some of them.
    if (active == Active::Layout) {
      s.uiActiveDrawing = doc.layout.get();
      s.uiActiveLayout = doc.layout.get();
    }
  }

  // The items added to `menu` for the summary, printed.
  static std::string ItemsInto(ZYNCmdContainer* menu, const Summary& s) {
    // The items go into `menu` itself. Printing starts at its first child, so the container's own
    // line is not part of the expected text, and a menu without items prints as an empty string.
    ZYNDftAddFrameMenuItems(menu, s);
    return sim::menu::Print(menu->GetChild());
  }
  // The items a fresh menu gets for the summary, printed.
  static std::string Items(const Summary& s) {
    // The Ref takes charge of the container made by new. The result is a string, so nothing of the
    // menu is needed after it goes away on return.
    Ref<ZYNCmdContainer> menu = Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("Menu", ZYNCmdAccess::Transient));
    return ItemsInto(menu.get(), s);
  }
  // Builds the summary in the order the cases rely on: a new Summary, then the UI-active object,
  // then the case's counts and flags. Fields that a case does not set keep their defaults, so
  // allUpToDate, for one, must be set to false to get update items.
  std::string Items(void (*fill)(Summary&, const Doc&), Active active = Active::Drawing) const {
    Summary s;
    Activate(s, active);
    fill(s, doc);
    return Items(s);
  }

  // Every case on fresh headers, none of them logging an assertion.
  void Check(const std::vector<Case>& cases) const {
    for (const Case& c : cases) {
      // Puts the name of the case into a failure message; the expectation below is not fatal, so
      // the remaining rows still run.
      SCOPED_TRACE(c.name);
      // Cases leave headers unavailable, and two items can share one header, so a row must not
      // inherit the state of the row before it.
      RegisterAllHeaders();
      EXPECT_EQ(Items(c.fill, c.active), c.expected);
    }
    // The log is compared once, after the loop, so it also covers what the test did before calling
    // Check, and it does not tell which row logged. Comparing with an empty vector makes a failure
    // print the logged texts.
    EXPECT_EQ(zyntest::Assertions(), std::vector<std::string>());
  }

  Doc doc;
};

// ---------------------------------------------------------------------------
// Order of the groups, new sheets, one object, 3D model and update

TEST_F(FrameMenuItems, DrawingsAndSheetsGetNewSheetsModelAndSheetItems) {
  // The rows follow the order in which groups are offered: new sheets, then the 3D-model and
  // update items (group C), then the sheet items, then the rest. The group letters in the names
  // and comments are those of the menu builder's steps.
  Check({
      {"one drawing: both new sheets, then nothing of group G",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.drawingCount = 1;
       },
       "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
       "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n"},
      {"one drawing to update whose 3D model is to load",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.drawingCount = 1;
         // Loading, opening and updating share one separator, ZYNDrwLoadViewSpecSep. It is printed
         // once here, and it is also the one used when a row gives just the update item.
         s.needs3DSpec = true;
         s.allUpToDate = false;
       },
       "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
       "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n"
       "separator ZYNDrwLoadViewSpecSep\n"
       "starter ZYNDrwLoadViewSpecStr -> ZYNDrwLoadViewSpecHdr available\n"
       "starter ZYNDrwOpenViewSpecStr -> ZYNDrwOpenViewSpecHdr available\n"
       "starter ZYNDrwUpdateSelectionStr -> ZYNDrwUpdateSelectionHdr available\n"},
      {"the same in a 2D layout: no 3D-model or update items",
       [](Summary& s, const Doc&) {
         // Same counts and flags as the row above; the UI-active layout alone takes away the
         // separator and the three items behind it, while the new-sheet items stay.
         s.selectionSize = 1;
         s.drawingCount = 1;
         s.needs3DSpec = true;
         s.allUpToDate = false;
       },
       "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
       "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n",
       Active::Layout},
      {"one current detail sheet: only the detail sheet, then the sheet items end the request",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.sheetCount = 1;
         // A detail sheet is counted in sheetCount as well as here. This second count removes the
         // plain new-sheet item and leaves the one for detail sheets.
         s.detailSheetCount = 1;
         // A current sheet keeps its activation item, but as unavailable; the next row leaves the
         // flag unset and gets it available.
         s.sheetIsCurrent = true;
         s.allUpToDate = false;
         s.annotationCount = 1;  // would give annotation items in group G
         s.textCount = 1;
         s.viewCount = 1;  // would give group F
       },
       "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n"
       "separator ZYNDrwLoadViewSpecSep\n"
       "starter ZYNDrwUpdateSelectionStr -> ZYNDrwUpdateSelectionHdr available\n"
       "separator ZYNDrwSheetAccessFstSep\n"
       "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr unavailable\n"
       "separator ZYNDrwSheetAccessSndSep\n"
       "starter ZYNDrwSheetEditStr -> ZYNDrwEditSheetFromContextHdr available\n"
       "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr available\n"},
      {"one sheet that is not current, its main view of kind 1",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.sheetCount = 1;
         // Kinds 1 and 2 are mirror images: 1 makes the sheet edition unavailable and keeps the
         // background edition, 2 does the reverse. With the kind left at its default, as in the
         // row above, both are available.
         s.sheetMainViewKind = 1;
       },
       "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
       "separator ZYNDrwSheetAccessFstSep\n"
       "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr available\n"
       "separator ZYNDrwSheetAccessSndSep\n"
       "starter ZYNDrwSheetEditStr -> ZYNDrwEditSheetFromContextHdr unavailable\n"
       "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr available\n"},
      {"one sheet whose main view is of kind 2: no background edition",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.sheetCount = 1;
         s.sheetMainViewKind = 2;
       },
       "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
       "separator ZYNDrwSheetAccessFstSep\n"
       "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr available\n"
       "separator ZYNDrwSheetAccessSndSep\n"
       "starter ZYNDrwSheetEditStr -> ZYNDrwEditSheetFromContextHdr available\n"
       "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr unavailable\n"},
      {"two sheets: neither new sheets nor sheet items",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         // The sheet items need a single sheet, but the update item needs just a sheet in the
         // selection, so two sheets still get the update item and its separator.
         s.sheetCount = 2;
         s.allUpToDate = false;
       },
       "separator ZYNDrwLoadViewSpecSep\n"
       "starter ZYNDrwUpdateSelectionStr -> ZYNDrwUpdateSelectionHdr available\n"},
      {"a sheet among two objects goes on to group G",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         // One sheet is counted, but two objects are selected, so neither the new-sheet nor the
         // sheet items apply and the request does not end there. The ditto's item proves that the
         // later group was reached.
         s.sheetCount = 1;
         s.dittoCount = 1;
       },
       "starter ZYNDrwGoToDetailHdr -> ZYNDrwGoToDetailHdr available\n"},
      {"a BOM alone: group C, then group G",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.bomCount = 1;
         // A BOM counts for the 3D-model items just as drawings, sheets and views do. Its report
         // is not marked up to date, so the update item follows under its own separator.
         s.needs3DSpec = true;
       },
       "separator ZYNDrwLoadViewSpecSep\n"
       "starter ZYNDrwLoadViewSpecStr -> ZYNDrwLoadViewSpecHdr available\n"
       "starter ZYNDrwOpenViewSpecStr -> ZYNDrwOpenViewSpecHdr available\n"
       "separator ZYNDrwUpdateBOMSep\n"
       "starter ZYNDrwUpdateBOMStr -> ZYNDrwUpdateBOMHdr available\n"},
      {"a BOM whose report is up to date",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.bomCount = 1;
         // An up-to-date report removes the update item but not the separator in front of it, so
         // the expected text is a separator alone.
         s.reportUpToDate = true;
       },
       "separator ZYNDrwUpdateBOMSep\n"},
      {"group C needs a drawing, sheet, view or BOM in the selection",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         // Both flags would give items, but none of the four counts that open this group is set,
         // so the menu stays empty.
         s.needs3DSpec = true;
         s.allUpToDate = false;
       },
       ""},
  });
}

TEST_F(FrameMenuItems, OneSelectedObjectGetsItsInstantiationItems) {
  Check({
      {"every one-object item, in order",
       [](Summary& s, const Doc&) {
         // The six items come out in the builder's order. Setting all these flags for one object
         // is artificial, but it shows in a single text that no item excludes another and how they
         // are sorted.
         s.selectionSize = 1;
         s.detail2DCount = 1;
         s.complexText = true;
         s.calloutText = true;
         s.symbol2DCount = 1;
         s.tableCount = 1;
         s.fixTogether = true;
       },
       "starter ZYNDrwInstantiateDittoStr -> DrwDitto available\n"
       "starter ZYNDrwInstantiateTextStr -> ZYNDrwInstantiateTextHdr available\n"
       "starter ZYNDrwCalloutReframeStr -> ZYNDrwCalloutReframeHdr available\n"
       "starter ZYNDbcInstantiateLabelStr -> ZYNDbcInstantiateLabelHdr available\n"
       "starter ZYNDbcInstantiateTableStr -> ZYNDbcInstantiateTableHdr available\n"
       "starter ZYNDbcInstantiateFixTogetherStr -> 2DInstantiateFixTogether available\n"},
      {"a 2D detail needs a UI-active drawing",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         // A 2D detail and a ditto give the same item on the same header, but the detail needs a
         // UI-active drawing and the ditto in the next row does not.
         s.detail2DCount = 1;
       },
       "", Active::None},
      {"a ditto does not",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.dittoCount = 1;
         // With one ditto and this count at 1, the go-to-detail item is unavailable. Where the
         // count stays 0, as in the row with two dittos and none exposable, the item is available.
         s.exposableDittoCount = 1;
       },
       "starter ZYNDrwInstantiateDittoStr -> DrwDitto available\n"
       "starter ZYNDrwGoToDetailHdr -> ZYNDrwGoToDetailHdr unavailable\n",
       Active::None},
      {"a table behind a report or a design table is not instantiated",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.tableCount = 1;
         // annotationCount stays 0, so the annotation group with its sort and split items is not
         // entered either; what is tested is the loss of the instantiation item alone.
         s.designTable = true;
       },
       ""},
      {"two objects get none of them",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.complexText = true;
         // With two objects selected, flags and counts that each give an item for one object give
         // nothing, even though both objects are symbols here.
         s.symbol2DCount = 2;
         s.fixTogether = true;
       },
       ""},
  });
}

// ---------------------------------------------------------------------------
// Views and positioning

TEST_F(FrameMenuItems, ViewsGetDisplayActivationReframeAndPositioning) {
  Check({
      {"a view in a drawing",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.viewCount = 1;
         s.displayViewCount = 1;
         s.activateViewCount = 1;
         s.reframableViewCount = 1;
         // Has no effect in a drawing. The next row has the same counts in a layout and gets the
         // change-support item from it.
         s.changeSupportCount = 1;
         s.positionableCount = 1;
         s.viewPositioningCount = 1;
       },
       "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
       "starter ActivateView -> ActivateView available\n"
       "starter ZYNDrwViewReframeStr -> ZYNDrwViewReframeHdr available\n"
       "container DrwViewPositioning\n"
       "  starter RelativePosition -> RelativePosition available\n"
       "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
       "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n"},
      {"the same view in a 2D layout",
       [](Summary& s, const Doc&) {
         // Compared with the drawing, the layout drops the activation and relative-position items,
         // puts a separator before the reframe item and adds the change-support item.
         s.selectionSize = 1;
         s.viewCount = 1;
         s.displayViewCount = 1;
         s.activateViewCount = 1;
         s.reframableViewCount = 1;
         s.changeSupportCount = 1;
         s.positionableCount = 1;
         s.viewPositioningCount = 1;
       },
       "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
       "separator ZYNDrwViewReframeSep\n"
       "starter ZYNDrwViewReframeStr -> ZYNDrwViewReframeHdr available\n"
       "starter ZYN2DLChangeViewSupportStr -> ZYN2DLViewChangeViewSupportHdr available\n"
       "container DrwViewPositioning\n"
       "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
       "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n",
       Active::Layout},
      {"positioning needs a UI-active drawing",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.viewCount = 1;
         // Activation does not depend on a UI-active drawing, so it remains while the positioning
         // container disappears. No display item is expected because displayViewCount stays 0.
         s.activateViewCount = 1;
         s.positionableCount = 1;
         s.viewPositioningCount = 1;
       },
       "starter ActivateView -> ActivateView available\n", Active::None},
      {"two views both positionable",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.viewCount = 2;
         // One displayable view out of two is not enough: the display item needs the count to
         // match the number of views. The two positioning counts do match, so the container
         // appears, with the two-object item in place of relative position and without the
         // alignment item.
         s.displayViewCount = 1;
         s.positionableCount = 2;
         s.viewPositioningCount = 2;
       },
       "container DrwViewPositioning\n"
       "  starter ZYNDrwEltPositioningStr -> DrwPositioning available\n"
       "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"},
      {"two views of which one may be positioned, in a 2D layout where one may change support",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.viewCount = 2;
         // Both partial counts fail here: 1 of 2 views may change support, and 1 of 2 positionable
         // objects may be positioned, so neither the item nor the container appears.
         s.changeSupportCount = 1;
         s.positionableCount = 2;
         s.viewPositioningCount = 1;
       },
       "", Active::Layout},
      {"positionable annotations get group F instead of group G",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         // viewCount stays 0, so the positionable count alone leads into the positioning group.
         // The annotation, text and area-fill counts below would each give items in the later
         // group, and their absence shows that it was skipped.
         s.positionableCount = 1;
         s.viewPositioningCount = 1;
         s.annotationCount = 1;
         s.textCount = 1;
         s.areaFillCount = 1;
       },
       "container DrwViewPositioning\n"
       "  starter RelativePosition -> RelativePosition available\n"
       "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
       "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n"},
      {"views without a positionable one: no positioning container",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.viewCount = 1;
         // Permission to position does not help while positionableCount is 0, so no empty
         // container is left behind.
         s.viewPositioningCount = 1;
       },
       ""},
  });
}

// The positioning container of one linked view, with `links` in the middle.
std::string PositioningWith(const std::string& links) {
  // Each line of `links` must start with two spaces, for its depth inside the container, and end
  // with a line break. An empty text gives the container with its three usual items and no link
  // items.
  return "container DrwViewPositioning\n"
         "  starter RelativePosition -> RelativePosition available\n" +
         links +
         "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
         "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n";
}

// Sets counts only. The caller still has to set the UI-active drawing, without which there is no
// positioning container, and the link description.
void OnePositionableView(Summary& s) {
  s.selectionSize = 1;
  s.viewCount = 1;
  s.positionableCount = 1;
  s.viewPositioningCount = 1;
  // Announces a link but brings no description; as long as linkInfos is not set, no link items
  // appear.
  s.viewLinkCount = 1;
}

// Matches a description of behaviour 1 that is linked to "Front view" and active, with alignment 1
// and orientation 2, which select radio entries 1 and 2. Another reference name or status pair
// needs a different text.
const char* const kActiveLinkItems =
    "  container DrwViewLinkPositioning title \"Link positioning (Front view)\"\n"
    "    starter ZYNDrwAlignViewPosLinkRadioStr -> ZYNDrwAlignViewPosLinkRadioHdr available radio 1\n"
    "    separator ModifyViewLinkPositionningSep\n"
    "    starter ZYNDrwOrientViewPosLinkRadioStr -> ZYNDrwOrientViewPosLinkRadioHdr available radio 2\n"
    "  starter ZYNDrwReplaceViewPosLinkStr -> ZYNDrwReplaceViewPosLinkHdr available\n"
    "  starter DrwUnLink -> DrwUnLink available\n"
    "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
    "  separator ViewPosLinkSep\n";

TEST_F(FrameMenuItems, LinkItemsFollowTheBehaviourLinkAndActivationOfTheMergedDescription) {
  // Has a local table type because these cases vary in the description rather than in the summary,
  // and their expected text covers just the lines between relative position and superposition.
  struct LinkCase {
    const char* name;
    Infos* (*make)(const Doc&);
    std::string links;
  };
  const std::vector<LinkCase> cases = {
      {"behaviour 0, inactive: link", [](const Doc& d) { return LinkOfBehaviour0(d, false); },
       "  starter DrwLink -> DrwLink available\n"},
      {"behaviour 0, active: unlink", [](const Doc& d) { return LinkOfBehaviour0(d, true); },
       "  starter DrwUnLink -> DrwUnLink available\n"},
      {"behaviour 0, views that disagree on activation: nothing",
       [](const Doc& d) {
         Infos* link = LinkOfBehaviour0(d, true);
         // This status is neither active nor inactive. Linking needs the one and unlinking the
         // other, so neither item is offered.
         link->SetActivation(static_cast<Infos::ActivationStatus>(0));
         return link;
       },
       ""},
      {"behaviour 1, not linked: create", [](const Doc&) { return LinkOfBehaviour1(nullptr, true, 1, 1); },
       "  starter ZYNDrwCreateViewPosLinkStr -> ZYNDrwCreateViewPosLinkHdr available\n"},
      {"behaviour 1, linked, inactive: link and delete",
       [](const Doc& d) { return LinkOfBehaviour1(d.reference.get(), false, 1, 2); },
       "  starter DrwLink -> DrwLink available\n"
       "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
       "  separator ViewPosLinkSep\n"},
      {"behaviour 1, linked, active: modify, replace, unlink and delete",
       [](const Doc& d) { return LinkOfBehaviour1(d.reference.get(), true, 1, 2); }, kActiveLinkItems},
      {"behaviour 1, linked, views that disagree on activation: only delete",
       [](const Doc& d) {
         Infos* link = LinkOfBehaviour1(d.reference.get(), true, 1, 2);
         // The reference is still set, so deletion and its separator remain, while modify and
         // replace, which need an active link, disappear together with link and unlink.
         link->SetActivation(static_cast<Infos::ActivationStatus>(0));
         return link;
       },
       "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
       "  separator ViewPosLinkSep\n"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterAllHeaders();
    Summary s;
    Activate(s, Active::Drawing);
    OnePositionableView(s);
    // The description is made anew for each row, since some makers change it after building it.
    s.linkInfos = c.make(doc);
    EXPECT_EQ(Items(s), PositioningWith(c.links));
  }
  EXPECT_EQ(zyntest::Assertions(), std::vector<std::string>());
}

// Tests the two conditions separately: a count without a description, then a description without a
// count. Link items need both, so in both passes the container must look as if there were no link.
TEST_F(FrameMenuItems, NoLinkItemsWithoutACountedLinkOrWithoutADescription) {
  for (bool counted : {false, true}) {
    SCOPED_TRACE(counted ? "counted, no description" : "described, not counted");
    Summary s;
    Activate(s, Active::Drawing);
    OnePositionableView(s);
    if (counted)
      s.viewLinkCount = 1;
    else {
      // Takes back the count that OnePositionableView set. The description itself would give the
      // link item, as the behaviour-0 inactive case shows.
      s.viewLinkCount = 0;
      s.linkInfos = LinkOfBehaviour0(doc, false);
    }
    EXPECT_EQ(Items(s), PositioningWith(""));
  }
}

// An alignment status is not the number of its radio entry: 1 selects entry 1, 3 selects entry 2
// and 2 selects entry 3, while 0 selects none. For orientation, 1 and 2 select the entry of the
// same number, and 0 and 3 select none.
TEST_F(FrameMenuItems, RadioEntriesComeFromTheAlignmentAndOrientationStatus) {
  struct RadioCase {
    int alignment, orientation;
    const char* alignEntry;
    const char* orientEntry;
  };
  const RadioCase cases[] = {
      {1, 1, "radio 1", "radio 1"},
      {3, 2, "radio 2", "radio 2"},
      {2, 0, "radio 3", "radio none"},
      {0, 3, "radio none", "radio none"},
  };
  for (const RadioCase& c : cases) {
    SCOPED_TRACE("alignment " + std::to_string(c.alignment) + ", orientation " + std::to_string(c.orientation));
    RegisterAllHeaders();
    // An earlier request's selection must not show through.
    ZYNSysDynamicCast<ZYNRadioHeader>(ZYNCommandHeader::GetHeaderFromList("ZYNDrwAlignViewPosLinkRadioHdr"))
        ->SetSelectedEntry(7);
    // Seven lies outside the entries that the rows expect, so a request that leaves the old
    // selection in place fails the row, including those that expect no entry at all.
    ZYNSysDynamicCast<ZYNRadioHeader>(ZYNCommandHeader::GetHeaderFromList("ZYNDrwOrientViewPosLinkRadioHdr"))
        ->SetSelectedEntry(7);
    Summary s;
    Activate(s, Active::Drawing);
    OnePositionableView(s);
    s.linkInfos = LinkOfBehaviour1(doc.reference.get(), true, c.alignment, c.orientation);
    std::string printed = Items(s);
    // The searched text ends with the line break, so the entry must match in full and nothing may
    // follow it on the line.
    EXPECT_NE(printed.find("ZYNDrwAlignViewPosLinkRadioHdr available " + std::string(c.alignEntry) + "\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("ZYNDrwOrientViewPosLinkRadioHdr available " + std::string(c.orientEntry) + "\n"),
              std::string::npos)
        << printed;
  }
}

// The title joins the text from the workshop's catalog and the reference name in brackets. If the
// name, the text or the application frame is absent, the container is still made but has no title.
// A catalog without the message gives the message key instead, and that counts as a text.
TEST_F(FrameMenuItems, TheLinkContainerTitleNeedsTheWorkshopTextAndTheReferenceName) {
  struct TitleCase {
    const char* name;
    // Receives the description so that a row can clear the reference name; the other rows leave it
    // alone and change the workshop, the message or the frame.
    void (*prepare)(Infos&);
    const char* containerLine;
  };
  const TitleCase cases[] = {
      {"the workshop's title and the reference name", [](Infos&) {},
       "  container DrwViewLinkPositioning title \"Link positioning (Front view)\"\n"},
      {"a catalog named after another workshop", [](Infos&) { sim::frame::Frame()->SetCurrentWorkshop("Layout"); },
       "  container DrwViewLinkPositioning title \"Layout.DrwViewLinkPositioning.Title (Front view)\"\n"},
      {"no reference name (views that disagree)", [](Infos& link) { link.SetReferenceViewName(ZYNUnicodeString()); },
       "  container DrwViewLinkPositioning\n"},
      {"an empty title text", [](Infos&) { sim::dialog::DefineMessage("Drawing", "DrwViewLinkPositioning.Title", ""); },
       "  container DrwViewLinkPositioning\n"},
      {"no application frame", [](Infos&) { sim::frame::SetFrameAvailable(false); },
       "  container DrwViewLinkPositioning\n"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before the next line, which works on the frame. The reset also keeps the workshop,
    // title text or missing frame of one row out of the next.
    sim::frame::SetFrameAvailable(true);
    sim::frame::Frame()->SetCurrentWorkshop("Drawing");
    sim::dialog::DefineMessage("Drawing", "DrwViewLinkPositioning.Title", "Link positioning");
    Summary s;
    Activate(s, Active::Drawing);
    OnePositionableView(s);
    s.linkInfos = LinkOfBehaviour1(doc.reference.get(), true, 1, 2);
    // Runs after the description has been made with its reference name and before the request that
    // reads the title, so a row can spoil exactly one ingredient.
    c.prepare(*s.linkInfos);
    std::string printed = Items(s);
    // The line break at the end of containerLine matters for the rows without a title: it fails
    // them if a title follows the container's name.
    EXPECT_NE(printed.find(c.containerLine), std::string::npos) << printed;
  }
}

// The separator inside the container belongs to the alignment item. It goes away with that item,
// but stays when just the orientation item behind it is missing. The replace, unlink and delete
// items do not depend on either radio header.
TEST_F(FrameMenuItems, MissingRadioHeadersLeaveOutTheirItemsAndTheSeparator) {
  struct HeaderCase {
    const char* name;
    void (*prepare)();
    const char* modifyItems;
  };
  const HeaderCase cases[] = {
      {"no alignment header: no separator either",
       [] { sim::menu::UnregisterHeader("ZYNDrwAlignViewPosLinkRadioHdr"); },
       "  container DrwViewLinkPositioning title \"Link positioning (Front view)\"\n"
       "    starter ZYNDrwOrientViewPosLinkRadioStr -> ZYNDrwOrientViewPosLinkRadioHdr available radio 2\n"},
      {"no orientation header", [] { sim::menu::UnregisterHeader("ZYNDrwOrientViewPosLinkRadioHdr"); },
       "  container DrwViewLinkPositioning title \"Link positioning (Front view)\"\n"
       "    starter ZYNDrwAlignViewPosLinkRadioStr -> ZYNDrwAlignViewPosLinkRadioHdr available radio 1\n"
       "    separator ModifyViewLinkPositionningSep\n"},
      {"plain headers in place of the radio ones: items without entries",
       [] {
         // Registers a header of the default kind under the same name, so the lookup succeeds but
         // the header is not a radio header. The item is still added; there is just no entry to
         // select.
         sim::menu::RegisterHeader("ZYNDrwAlignViewPosLinkRadioHdr");
         sim::menu::RegisterHeader("ZYNDrwOrientViewPosLinkRadioHdr");
       },
       "  container DrwViewLinkPositioning title \"Link positioning (Front view)\"\n"
       "    starter ZYNDrwAlignViewPosLinkRadioStr -> ZYNDrwAlignViewPosLinkRadioHdr available\n"
       "    separator ModifyViewLinkPositionningSep\n"
       "    starter ZYNDrwOrientViewPosLinkRadioStr -> ZYNDrwOrientViewPosLinkRadioHdr available\n"},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterAllHeaders();
    // Follows the full registration, so a row removes or replaces its headers from a complete set.
    c.prepare();
    Summary s;
    Activate(s, Active::Drawing);
    OnePositionableView(s);
    s.linkInfos = LinkOfBehaviour1(doc.reference.get(), true, 1, 2);
    EXPECT_EQ(Items(s),
              PositioningWith(std::string(c.modifyItems) +
                              "  starter ZYNDrwReplaceViewPosLinkStr -> ZYNDrwReplaceViewPosLinkHdr available\n"
                              "  starter DrwUnLink -> DrwUnLink available\n"
                              "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
                              "  separator ViewPosLinkSep\n"));
  }
}

TEST_F(FrameMenuItems, MissingPositioningHeadersAreSkipped) {
  // The two items go without a trace and the container stays for the one that is left. No link
  // items are expected either, because the summary has a link count but no description.
  sim::menu::UnregisterHeader("RelativePosition");
  sim::menu::UnregisterHeader("ZYNDrwAlignViewsEltHdr");
  Summary s;
  Activate(s, Active::Drawing);
  OnePositionableView(s);
  EXPECT_EQ(Items(s),
            "container DrwViewPositioning\n"
            "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n");
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ---------------------------------------------------------------------------
// Background lock of the sheet items

TEST_F(FrameMenuItems, TheBackgroundItemReadsTheLockOfTheDrawingsRepository) {
  // Each row varies the setting, the repository or the main view, then looks at the background
  // item and at the assertion log. The item is available when the lock reads as zero or cannot be
  // read, provided that the main view is not of kind 2.
  struct LockCase {
    const char* name;
    void (*prepare)(Summary&, const Doc&);
    // Kind 2 makes the item unavailable whatever the lock says, so the rows with 2 show that an
    // unlocked or unreadable setting does not override it.
    int mainViewKind;
    const char* availability;
    const char* assertion;  // kind ": " detail, or null
  };
  const LockCase cases[] = {
      {"not locked", [](Summary&, const Doc&) {}, 0, "available", nullptr},
      {"locked", [](Summary&, const Doc&) { sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 1); }, 0,
       "unavailable", nullptr},
      {"any non-zero value locks",
       [](Summary&, const Doc&) { sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", -3); }, 0,
       "unavailable", nullptr},
      {"not locked, main view of kind 2", [](Summary&, const Doc&) {}, 2, "unavailable", nullptr},
      {"the drawing's own repository",
       [](Summary&, const Doc& d) {
         // The usual repository stays at 0 while this one is set to 1. The item can become
         // unavailable only if the lock is read from the repository that the drawing names.
         sim::drafting::SetSettingsRepository(*d.drawing, "MyDraftingOptions");
         sim::settings::SetInt("MyDraftingOptions", "DrwLockBackgroundView", 1);
       },
       0, "unavailable", nullptr},
      {"a setting that is missing",
       [](Summary&, const Doc&) { sim::settings::Remove("DraftingOptions", "DrwLockBackgroundView"); }, 0, "available",
       "BOOL IS FALSE: Failed to read setting value"},
      {"a setting of another type",
       [](Summary&, const Doc&) { sim::settings::SetText("DraftingOptions", "DrwLockBackgroundView", "yes"); }, 0,
       "available", "BOOL IS FALSE: Failed to read setting value"},
      {"a setting that is missing, main view of kind 2",
       [](Summary&, const Doc&) { sim::settings::Remove("DraftingOptions", "DrwLockBackgroundView"); }, 2,
       "unavailable", "BOOL IS FALSE: Failed to read setting value"},
      {"no repository",
       [](Summary&, const Doc&) {
         // The lock is set before the repository is made missing, so an available item shows that
         // this value was not used.
         sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 1);
         sim::settings::SetMissing("DraftingOptions");
       },
       0, "available", ": No setting repository class"},
      {"no repository name: no UI-active drawing", [](Summary& s, const Doc&) { s.uiActiveDrawing = nullptr; }, 0,
       "available", ": No setting repository name"},
      {"no repository name: the drawing names none",
       [](Summary&, const Doc& d) { sim::drafting::SetSettingsRepository(*d.drawing, ""); }, 0, "available",
       ": No setting repository name"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the settings and the log of the previous row; the check below for exactly one
    // assertion counts on an empty log at the start of the row.
    sim::Reset();
    // The repository name sits on the drawing as an interface, and the drawing lives through the
    // whole loop. Without the removal, the row that names its own repository would affect the rows
    // after it.
    doc.drawing->Remove(IID_ZYNIDftSettingsRepository);
    // The reset has removed what the fixture set, so the lock must be given again or the plain
    // rows would log a failed read. The headers are registered again for the same reason.
    sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 0);
    RegisterAllHeaders();
    Summary s;
    Activate(s, Active::Drawing);
    s.selectionSize = 1;
    s.sheetCount = 1;
    s.sheetMainViewKind = c.mainViewKind;
    // Comes after Activate and the counts so that the row without a UI-active drawing can clear
    // the pointer again.
    c.prepare(s, doc);
    std::string printed = Items(s);
    EXPECT_NE(printed.find("starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr " +
                           std::string(c.availability) + "\n"),
              std::string::npos)
        << printed;
    std::vector<std::string> assertions = zyntest::Assertions();
    if (!c.assertion) {
      EXPECT_EQ(assertions, std::vector<std::string>());
      continue;
    }
    // Fatal on purpose: the next check reads the first element, which must exist.
    ASSERT_EQ(assertions.size(), 1u);
    // Calling rfind with position 0 makes this a test of the beginning of the text. The pattern
    // stops at the colon after the file name, so the line number that follows is not compared.
    // Where the kind is empty, the text reads ">> ASSERTION FAILED : No setting repository name".
    EXPECT_EQ(assertions[0].rfind(">> ASSERTION FAILED " + std::string(c.assertion) +
                                      " [File: ZYNQrlCtxMenu.m/src/ZYNDftContextualMenuAdapt:",
                                  0),
              0u)
        << assertions[0];
  }
}

// ---------------------------------------------------------------------------
// Annotations, dimensions and other objects

TEST_F(FrameMenuItems, AnnotationsGetLeaderLinkAndAttributeItems) {
  Check({
      {"a text with leaders and no links",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         s.textCount = 1;
         // The positional container depends on this count; the row with annotations without
         // leaders leaves it at 0 and gets just the orientation container. The leader item and its
         // separator come from leaderAddableCount.
         s.withLeadersCount = 1;
         s.leaderAddableCount = 1;
       },
       "separator ZYNDrwAnnotSep\n"
       "starter DrwLeaderAdd -> DrwLeaderAdd available\n"
       "separator ZYNDrwAddLeaderSep\n"
       "container DrwPositionalLink\n"
       "  starter DrwPosLinkCreate -> DrwPosLinkCreate available\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
      {"texts with position and orientation links, not all rigid, and associative links",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 2;
         s.textCount = 2;
         s.withLeadersCount = 2;
         // An existing link turns the create item into replace and delete, and adds the rigid
         // check behind a separator. The orientation flag below does the same for its container,
         // but without a check.
         s.hasPositionLink = true;
         s.allPositionLinksRigid = false;
         s.hasOrientationLink = true;
         // Makes both the link query and the attribute isolation available; the row above, without
         // links, shows both as unavailable. The route item comes from linkTemplate.
         s.anyAssociativeLink = true;
         s.linkTemplate = true;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwPositionalLink\n"
       "  starter ZYNDrwAssocPosReplaceStr -> ZYNDrwAssocPosReplaceHdr available\n"
       "  starter DrwPosLinkDelete -> DrwPosLinkDelete available\n"
       "  separator ZYNDrwAssocPosRigidSep\n"
       "  starter ZYNDrwCheckAssocPosRigidStr -> ZYNDrwCheckAssocPosRigidHdr available check off\n"
       "container DrwOrientationLink\n"
       "  starter ZYNDrwAssocOriReplaceStr -> ZYNDrwAssocOriReplaceHdr available\n"
       "  starter DrwTextOrientDelete -> DrwTextOrientDelete available\n"
       "separator ZYNDrwAssocSep\n"
       "starter ZYNDrwRouteLinkStr -> ZYNDrwRouteLinkHdr available\n"
       "starter DrwTextQryLink -> DrwTextQryLink available\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink available\n"},
      {"annotations without leaders: no positional container, the orientation one with its separator",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         s.symbol2DCount = 1;
         // A leader's position link is enough to make the link query available, but not the
         // isolation of attribute links, which stays unavailable without an associative link.
         s.leaderPositionLink = true;
       },
       "starter ZYNDbcInstantiateLabelStr -> ZYNDbcInstantiateLabelHdr available\n"
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink available\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
      {"a coordinate dimension and a dimension: no leader or attribute-link item",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 2;
         s.coordDimensionCount = 1;
         s.dimensionCount = 1;
         s.leaderAddableCount = 1;
         // Also makes the link query available by itself. The two dimensions get no
         // attribute-isolation item at all, rather than an unavailable one.
         s.leaderOrientationLink = true;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink available\n"},
      {"a welding with associative links; a text in a detail, not modifiable; a GDT",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         s.weldingCount = 1;
         // A welding gets the attribute-isolation item just when there is an associative link. The
         // next row has a welding without one and the item is absent, whereas a text without one
         // keeps it as unavailable.
         s.anyAssociativeLink = true;
         s.textInDetailCount = 1;
         // The text in a detail brings the item, and this flag decides its availability. The datum
         // item needs gdtCount to be exactly 1, so the next row, with two, goes without it.
         s.textNotModifiable = true;
         s.gdtCount = 1;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink available\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink available\n"
       "starter ZYNDrwBecomeModifiableStr -> ZYNDrwBecomeModifiable available\n"
       "starter DatumLocator -> DatumLocator available\n"},
      {"a welding without associative links; a text in a detail that is modifiable; two GDTs",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 2;
         s.weldingCount = 1;
         s.textInDetailCount = 1;
         s.gdtCount = 2;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter ZYNDrwBecomeModifiableStr -> ZYNDrwBecomeModifiable unavailable\n"},
  });
}

TEST_F(FrameMenuItems, TheRigidCheckShowsWhetherEveryPositionLinkIsRigid) {
  // Replaces the header that the fixture registered and keeps the pointer to the new one. The loop
  // must not register the headers again, or `check` would no longer be the header that the request
  // changes.
  auto* check = ZYNSysDynamicCast<ZYNCheckHeader>(
      sim::menu::RegisterHeader("ZYNDrwCheckAssocPosRigidHdr", sim::menu::HeaderKind::Check));
  for (bool rigid : {false, true, false}) {
    SCOPED_TRACE(rigid ? "rigid" : "not rigid");
    // Starts from the opposite of the expected state, for example 0 when the links are rigid, so a
    // request that does not write the state fails in each pass.
    check->SetState(rigid ? 0 : 1);
    Summary s;
    Activate(s, Active::Drawing);
    s.selectionSize = 1;
    s.annotationCount = 1;
    s.textCount = 1;
    s.withLeadersCount = 1;
    s.hasPositionLink = true;
    s.allPositionLinksRigid = rigid;
    std::string printed = Items(s);
    // The state must equal the flag, 1 for rigid and 0 for not rigid. The printed text below
    // confirms the same state through the menu item.
    EXPECT_EQ(check->GetState(), rigid);
    EXPECT_NE(printed.find(rigid ? "ZYNDrwCheckAssocPosRigidHdr available check on\n"
                                 : "ZYNDrwCheckAssocPosRigidHdr available check off\n"),
              std::string::npos)
        << printed;
  }
}

// A link container left without a command is taken out again, and so is the
// positional one when only its separator could be added.
TEST_F(FrameMenuItems, LinkContainersWithoutRegisteredHeadersAreRemoved) {
  // Hides the file's Case inside this test; these rows need just the two link flags.
  struct Case {
    const char* name;
    bool positionLink, orientationLink;
  };
  for (const Case& c :
       {Case{"no links", false, false}, Case{"position link", true, false}, Case{"both links", true, true}}) {
    SCOPED_TRACE(c.name);
    RegisterAllHeaders();
    // Takes away the commands of both link containers, whichever of the create, replace or delete
    // items the flags would ask for.
    for (const char* name : kLinkHeaders) sim::menu::UnregisterHeader(name);
    Summary s;
    Activate(s, Active::Drawing);
    s.selectionSize = 1;
    s.annotationCount = 1;
    s.textCount = 1;
    s.withLeadersCount = 1;
    s.hasPositionLink = c.positionLink;
    s.hasOrientationLink = c.orientationLink;
    // Neither container nor the separator after them remains. The link query still follows the
    // link flags and not the items that could be added: it is available as soon as there is a
    // position link.
    EXPECT_EQ(Items(s), std::string("separator ZYNDrwAnnotSep\n") + "starter DrwTextQryLink -> DrwTextQryLink " +
                            (c.positionLink ? "available" : "unavailable") +
                            "\n"
                            "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n");
  }
  // An emptied orientation container brings no separator, even after a kept
  // positional one.
  RegisterAllHeaders();
  // The positional headers stay registered here, so the first container is kept and the second one
  // is emptied.
  for (const char* name : {"ZYNDrwAssocOriReplaceHdr", "DrwTextOrientDelete", "DrwTextOrientCreate"})
    sim::menu::UnregisterHeader(name);
  Summary s;
  Activate(s, Active::Drawing);
  s.selectionSize = 1;
  s.annotationCount = 1;
  // textCount stays 0, which is why this expected text has no attribute-isolation item, unlike the
  // one in the loop.
  s.withLeadersCount = 1;
  EXPECT_EQ(Items(s),
            "separator ZYNDrwAnnotSep\n"
            "container DrwPositionalLink\n"
            "  starter DrwPosLinkCreate -> DrwPosLinkCreate available\n"
            "starter DrwTextQryLink -> DrwTextQryLink unavailable\n");
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FrameMenuItems, TablesAndReportsGetUpdateSortAndSplitItems) {
  Check({
      {"one table",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         // A single plain table gets instantiation, sorting and splitting. It also gets the
         // attribute-isolation item, as a text does.
         s.tableCount = 1;
       },
       "starter ZYNDbcInstantiateTableStr -> ZYNDbcInstantiateTableHdr available\n"
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"
       "separator ZYNDrwTableSortSep\n"
       "starter ZYNDrwTableSortStr -> ZYNDrwTableSortHdr available\n"
       "starter ZYNDrwSplitTableStr -> ZYNDrwSplitTableHdr available\n"},
      {"two tables and annotations to update: sorted, not split",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 2;
         s.tableCount = 2;
         // Adds the item that updates annotations, placed between the link query and the attribute
         // isolation. Splitting is missing because it needs a single table; sorting works for
         // both.
         s.annotationsToUpdate = true;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter ZYNDrwUpdateAnnotStr -> ZYNDrwUpdateAnnotHdr available\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"
       "separator ZYNDrwTableSortSep\n"
       "starter ZYNDrwTableSortStr -> ZYNDrwTableSortHdr available\n"},
      {"a table behind an out-of-date report: update the BOM and show its zone",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         s.tableCount = 1;
         // A table behind a report loses instantiation, sorting and splitting. The out-of-date
         // report gives the BOM update and the zone view, and the BOM update takes the place of
         // the annotation update although annotationsToUpdate is set below.
         s.tableReport = true;
         s.annotationsToUpdate = true;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter ZYNDrwUpdateBOMStr -> ZYNDrwUpdateBOMHdr available\n"
       "starter ZYNDftBOMZoneViewStr -> ZYNDftBOMZoneViewHdr available\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
      {"a report table up to date among two annotations; a design table",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 2;
         s.tableCount = 2;
         s.tableReport = true;
         // With the report up to date, neither the BOM update nor the zone view is offered, and
         // the plain-table items do not come back.
         s.reportUpToDate = true;
         s.designTable = true;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
  });
}

// When the annotations are nothing but dimensions or dimension systems, the annotation separator,
// the leader item, the link query and both link containers are left out. One text among them
// brings the annotation items back, in front of the dimension items.
TEST_F(FrameMenuItems, DimensionsGetTheirItemsWithoutAnnotationSeparatorOrLinkContainers) {
  Check({
      {"one free dimension whose value was moved",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         s.dimensionCount = 1;
         s.freeDimensionCount = 1;
         s.valueMoved = true;
         // This count and the next would give a positional container and a leader item for a text;
         // they are set to show that dimensions ignore them.
         s.withLeadersCount = 1;
         s.leaderAddableCount = 1;
       },
       "starter DrwRestoreValuePosition -> DrwRestoreValuePosition available\n"
       "starter DrwLineUp -> DrwLineUp available\n"},
      {"three free dimensions",
       [](Summary& s, const Doc&) {
         s.selectionSize = 3;
         s.annotationCount = 3;
         s.dimensionCount = 3;
         // Several free dimensions can be gathered into a system, so the align item joins the
         // line-up item; the single free dimension above gets just line-up.
         s.freeDimensionCount = 3;
       },
       "starter DrwAlignIntoSystem -> DrwAlignIntoSystem available\n"
       "starter DrwLineUp -> DrwLineUp available\n"},
      {"a dimension in a plain system",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         // freeDimensionCount stays 0, which marks the dimension as part of a system, and neither
         // align nor line-up is offered.
         s.dimensionCount = 1;
       },
       ""},
      {"a dimension system",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.annotationCount = 1;
         // A whole system gets both items even when it is selected alone, unlike a single free
         // dimension.
         s.dimSystemCount = 1;
       },
       "starter DrwAlignIntoSystem -> DrwAlignIntoSystem available\n"
       "starter DrwLineUp -> DrwLineUp available\n"},
      {"a free dimension and a text",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 2;
         s.dimensionCount = 1;
         // The free dimension keeps its line-up item in a mixed selection, after the annotation
         // items. No align item is given for it.
         s.freeDimensionCount = 1;
         s.textCount = 1;
       },
       "separator ZYNDrwAnnotSep\n"
       "container DrwOrientationLink\n"
       "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
       "separator ZYNDrwAssocSep\n"
       "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
       "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"
       "starter DrwLineUp -> DrwLineUp available\n"},
  });
}

TEST_F(FrameMenuItems, CalloutsDrawItemsAndMultiViewSubMenus) {
  // A's sub-menu has no command, while B's uses the header of the duplicate item. Sharing that
  // header lets the first of the two draw-item rows show how the availability of one item reaches
  // the other.
  sim::menu::SetMultiViewMenu(doc.elementA.get(), "MultiViewGeometry");
  sim::menu::SetMultiViewMenu(doc.elementB.get(), "MultiViewDrawItem", "ZYNDrwDupGenItemHdr");
  Check({
      {"one callout",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.calloutCount = 1;
       },
       "starter ZYNDrwCalloutReframeStr -> ZYNDrwCalloutReframeHdr available\n"},
      {"two callouts",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.calloutCount = 2;
       },
       ""},
      {"2D geometry, a draw item that cannot be duplicated, a path object without sub-menu",
       [](Summary& s, const Doc& d) {
         s.selectionSize = 3;
         s.geometry2DCount = 1;
         s.firstGeometry2D = d.elementA.get();
         s.drawItemCount = 1;
         // duplicateAvailable is not set, so the request makes the duplicate header unavailable.
         // B's sub-menu sits on the same header and therefore prints as unavailable too. The path
         // object C has no sub-menu and adds no line.
         s.firstDrawItem = d.elementB.get();
         s.pathObjectCount = 1;
         s.firstPathObject = d.elementC.get();
       },
       "starter MultiViewGeometry -> (no command)\n"
       "starter MultiViewDrawItem -> ZYNDrwDupGenItemHdr unavailable\n"
       "starter ZYNDrwDupGenItemStr -> ZYNDrwDupGenItemHdr unavailable\n"},
      {"a draw item that can be duplicated, as path object too",
       [](Summary& s, const Doc& d) {
         s.selectionSize = 1;
         s.drawItemCount = 1;
         s.firstDrawItem = d.elementA.get();
         s.duplicateAvailable = true;
         s.pathObjectCount = 1;
         // The same element serves as draw item and as path object, but its sub-menu is printed
         // once. It stands after the duplicate item, at the path object's place, and not before it
         // as the draw item's sub-menu does in the row above.
         s.firstPathObject = d.elementA.get();
       },
       "starter ZYNDrwDupGenItemStr -> ZYNDrwDupGenItemHdr available\n"
       "starter MultiViewGeometry -> (no command)\n"},
      {"counted without a kept element",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         // The count alone is not enough: without firstGeometry2D there is no element to ask for a
         // sub-menu.
         s.geometry2DCount = 1;
       },
       ""},
  });
}

TEST_F(FrameMenuItems, DittosAreaFillsAndImages) {
  Check({
      {"two dittos, none exposable",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.dittoCount = 2;
       },
       "starter ZYNDrwGoToDetailHdr -> ZYNDrwGoToDetailHdr available\n"},
      {"one area fill that can be isolated",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.areaFillCount = 1;
         // Decides whether the isolation item is available. The next row has no isolatable fill
         // and keeps the item as unavailable.
         s.isolatableAreaFillCount = 1;
       },
       "starter ZYNDrwAreaFillReplaceStr -> ZYNDrwAreaFillReplaceHdr available\n"
       "starter ZYNDrwAreaFillModifStr -> ZYNDrwAreaFillModifHdr available\n"
       "container ZYNDrwAreaFillOperationTlb\n"
       "  starter ZYNDrwAreaFillAdditionModifStr -> ZYNDrwAreaFillAdditionModifHdr available\n"
       "  starter ZYNDrwAreaFillSubstractionModifStr -> ZYNDrwAreaFillSubstractionModifHdr available\n"
       "starter ZYNDrwIsolateHdr -> DrwIsolate available\n"},
      {"two area fills: only isolation",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         // The replace, modify and operation items need a single fill. Isolation needs the whole
         // selection to consist of fills, 2 of 2 here; the row after this one has 1 of 2 and gets
         // nothing.
         s.areaFillCount = 2;
       },
       "starter ZYNDrwIsolateHdr -> DrwIsolate unavailable\n"},
      {"an area fill and something else",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.areaFillCount = 1;
         s.isolatableAreaFillCount = 1;
       },
       ""},
      {"an image that can be cropped",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.croppableImageCount = 1;
       },
       "starter ZYNDrwPictureCropStr -> ZYNDrwPictureCropHdr available\n"},
      {"two images",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         // Cropping works on one image, so two croppable images give no item.
         s.croppableImageCount = 2;
       },
       ""},
  });
}

// ---------------------------------------------------------------------------
// Environment switches, read at each request

TEST_F(FrameMenuItems, EnvironmentSwitchesAreReadWhenTheirStepRuns) {
  // Has no captures, so it converts to the function pointer that Items takes.
  auto ditto = [](Summary& s, const Doc&) {
    s.selectionSize = 1;
    s.dittoCount = 1;
    s.exposableDittoCount = 1;
  };
  auto areaFill = [](Summary& s, const Doc&) {
    s.selectionSize = 1;
    s.areaFillCount = 1;
  };
  const std::string dittoItems =
      "starter ZYNDrwInstantiateDittoStr -> DrwDitto available\n"
      "starter ZYNDrwGoToDetailHdr -> ZYNDrwGoToDetailHdr unavailable\n";
  const std::string fillHead =
      "starter ZYNDrwAreaFillReplaceStr -> ZYNDrwAreaFillReplaceHdr available\n"
      "starter ZYNDrwAreaFillModifStr -> ZYNDrwAreaFillModifHdr available\n"
      "container ZYNDrwAreaFillOperationTlb\n"
      "  starter ZYNDrwAreaFillAdditionModifStr -> ZYNDrwAreaFillAdditionModifHdr available\n"
      "  starter ZYNDrwAreaFillSubstractionModifStr -> ZYNDrwAreaFillSubstractionModifHdr available\n";
  // Indented because this item goes into the operation container, behind addition and subtraction,
  // and so has to be joined between fillHead and the isolation item.
  const std::string intersection =
      "  starter ZYNDrwAreaFillIntersectionModifStr -> ZYNDrwAreaFillIntersectionModifHdr available\n";
  const std::string isolate = "starter ZYNDrwIsolateHdr -> DrwIsolate unavailable\n";

  // Both requests run once before the switches are set. A value remembered from this first use
  // would make the expectations inside the block fail.
  EXPECT_EQ(Items(ditto), dittoItems);
  EXPECT_EQ(Items(areaFill), fillHead + isolate);
  {
    // The block limits both variables, so their destructors have removed them again before the
    // last two requests.
    ScopedEnv leaders("ZYN_LACM_LA");
    ScopedEnv intersect("DRW_AREAFILL_BOOLEAN_INTERSECT");
    EXPECT_EQ(Items(ditto), dittoItems + "starter DrwLeaderAdd -> DrwLeaderAdd available\n");
    EXPECT_EQ(Items(areaFill), fillHead + intersection + isolate);
  }
  // The items return to the first texts, so a value read while the switches were set is not kept
  // either.
  EXPECT_EQ(Items(ditto), dittoItems);
  EXPECT_EQ(Items(areaFill), fillHead + isolate);
}

// ---------------------------------------------------------------------------
// One name once per request, and items the removal list does not know

TEST_F(FrameMenuItems, AnItemOfferedByTwoGroupsIsAddedOnce) {
  // Without this switch a ditto offers no leader item, and the first row would have one source for
  // it instead of two.
  ScopedEnv leaders("ZYN_LACM_LA");
  struct OnceCase {
    const char* name;
    void (*fill)(Summary&, const Doc&);
    const char* item;
  };
  const OnceCase cases[] = {
      {"leaders for annotations and for dittos",
       [](Summary& s, const Doc&) {
         s.selectionSize = 2;
         s.annotationCount = 1;
         s.textCount = 1;
         s.leaderAddableCount = 1;
         // The text offers the leader item through its count and the ditto offers it through the
         // switch, both under the same name.
         s.dittoCount = 1;
       },
       "starter DrwLeaderAdd -> DrwLeaderAdd available\n"},
      {"a BOM table behind an out-of-date report",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.bomCount = 1;
         s.annotationCount = 1;
         s.tableCount = 1;
         // The table's out-of-date report offers the BOM update among the annotation items, and
         // bomCount offers it again in the BOM's own group later on.
         s.tableReport = true;
       },
       "starter ZYNDrwUpdateBOMStr -> ZYNDrwUpdateBOMHdr available\n"},
      {"a callout text that is a callout",
       [](Summary& s, const Doc&) {
         s.selectionSize = 1;
         s.calloutText = true;
         s.calloutCount = 1;
       },
       "starter ZYNDrwCalloutReframeStr -> ZYNDrwCalloutReframeHdr available\n"},
  };
  for (const OnceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string printed = Items(c.fill);
    std::size_t first = printed.find(c.item);
    // Has to stop the test on failure: npos plus one wraps to 0, so the second search would start
    // at the beginning and its result would say nothing.
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_EQ(printed.find(c.item, first + 1), std::string::npos) << printed;
  }
  // Where the BOM's own group comes second, its separator stays.
  EXPECT_EQ(Items(cases[1].fill),
            "separator ZYNDrwAnnotSep\n"
            "container DrwOrientationLink\n"
            "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
            "separator ZYNDrwAssocSep\n"
            "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
            "starter ZYNDrwUpdateBOMStr -> ZYNDrwUpdateBOMHdr available\n"
            "starter ZYNDftBOMZoneViewStr -> ZYNDftBOMZoneViewHdr available\n"
            "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"
            "separator ZYNDrwUpdateBOMSep\n");
}

// The picture-crop item and the multi-view sub-menus are not in the list of
// items the frame menu removes before a request: a second request on the
// same menu must not show them twice.
TEST_F(FrameMenuItems, ASecondRequestReplacesItemsTheRemovalListDoesNotKnow) {
  sim::menu::SetMultiViewMenu(doc.elementA.get(), "MultiViewGeometry");
  Summary s;
  Activate(s, Active::Drawing);
  s.selectionSize = 1;
  s.croppableImageCount = 1;
  s.geometry2DCount = 1;
  s.firstGeometry2D = doc.elementA.get();
  // This one menu is kept for both requests, unlike in Items, which makes a new one each time and
  // so could not show leftovers.
  Ref<ZYNCmdContainer> menu = Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("Menu", ZYNCmdAccess::Transient));
  const std::string once =
      "starter MultiViewGeometry -> (no command)\n"
      "starter ZYNDrwPictureCropStr -> ZYNDrwPictureCropHdr available\n";
  EXPECT_EQ(ItemsInto(menu.get(), s), once);
  // The second request must give the same text: nothing doubled, nothing lost and the order
  // unchanged.
  EXPECT_EQ(ItemsInto(menu.get(), s), once);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FrameMenuItems, UnregisteredHeadersAreSkippedSilently) {
  // The new-sheet item would be the first line and the sheet edition the one after the second
  // separator. Both separators are expected to stay, since neither depends on the header of the
  // item that is missing.
  sim::menu::UnregisterHeader("ZYNDrwNewSheetHdr");
  sim::menu::UnregisterHeader("ZYNDrwEditSheetFromContextHdr");
  Summary s;
  Activate(s, Active::Drawing);
  s.selectionSize = 1;
  s.sheetCount = 1;
  EXPECT_EQ(Items(s),
            "separator ZYNDrwSheetAccessFstSep\n"
            "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr available\n"
            "separator ZYNDrwSheetAccessSndSep\n"
            "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr available\n");
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A single drawing normally gives two new-sheet items, so this summary has something to add. The
// null menu must be noticed once and leave no objects behind.
TEST_F(FrameMenuItems, ANullMenuIsReportedAndGetsNothing) {
  // Counted after the fixture has made its own objects, so the difference belongs to the request
  // alone.
  long before = sim::LiveObjects();
  Summary s;
  s.selectionSize = 1;
  s.drawingCount = 1;
  ZYNDftAddFrameMenuItems(nullptr, s);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // An item or separator made for the null menu and then left over would raise this count.
  EXPECT_EQ(sim::LiveObjects(), before);
}

}  // namespace
