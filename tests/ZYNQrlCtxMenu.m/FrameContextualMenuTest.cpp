// The drafting frame's contextual menu, right-clicked on selections of a
// drawing and of a 2D layout: what the one pass over the selection finds,
// read through the printed menu; the removal of earlier items, the entry
// checks, and the operations no request calls.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "FrameMenuFixture.h"
#include "SimAnnotationSets.h"
#include "SimDittos.h"
#include "SimDraftingAvailability.h"
#include "SimDraftingViewFeatures.h"
#include "SimGenerative.h"
#include "SimMultiViewMenu.h"
#include "ZYNCmdSeparator.h"
#include "ZYNDftContextualMenuAdapt.h"
#include "ZYNDftTableReportRep.h"
#include "ZYNI2DDitto.h"
#include "ZYNI2DFixTogether.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDesignTableAppExtn.h"
#include "ZYNIDftBOM.h"
#include "ZYNIDftBalloon.h"
#include "ZYNIDftComplexText.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftDatumFeature.h"
#include "ZYNIDrwAnnBroken.h"
#include "ZYNIDrwGDT.h"
#include "ZYNIDrwMarkupArrow.h"
#include "ZYNIDrwSectionCallout.h"
#include "ZYNIDrwText.h"
#include "ZYNIView.h"

using namespace frametest;
using sim::drafting::Marker;

// Reaches the two operations that no request calls.
struct ZYNDftContextualMenuAdaptTest {
  // These forwarders pass arguments and answers through unchanged, so the tests at the end see
  // exactly what the operations write into the reference arguments.
  static HRESULT GetViewLink(ZYNDftContextualMenuAdapt& menu, ZYNIView* view) { return menu.GetViewLink(view); }
  static void GetViewState(ZYNDftContextualMenuAdapt& menu, const ZYNBaseUnknown_var& object, int& first, int& second) {
    menu.GetViewState(object, first, second);
  }
  static HRESULT GetUpdateStatus(ZYNDftContextualMenuAdapt& menu, ZYNBaseUnknown* object, unsigned char& status,
                                 char kind) {
    return menu.GetUpdateStatus(object, status, kind);
  }
};

namespace {

namespace dr = sim::drafting;

// ------------------------------------------------------------------ selections

// A selection, made by `select` (which answers the object right-clicked),
// and its menu.
struct Selection {
  // Also becomes the name of the generated test, so it must be unique in the table and use only
  // letters, digits and underscores.
  const char* name;
  // A plain function pointer: both the helper functions and lambdas without captures fit, and
  // everything they need comes from the fixture argument.
  Object* (*select)(FrameMenuTest&);
  // The whole printed menu, compared exactly, so order, indentation and availability all count. An
  // empty string means that no item may appear.
  const char* expected;
};

// What a right-click shows for the front view alone.
std::string RightClickMenuOfAView() {
  return "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
         "starter ActivateView -> ActivateView available\n"
         "container DrwViewPositioning\n"
         "  starter RelativePosition -> RelativePosition available\n"
         "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
         "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n";
}

class FrameMenuSelection : public FrameMenuTest, public ::testing::WithParamInterface<Selection> {};

// A view whose description of its positioning link is made by the
// four-argument constructor (behaviour 1).
void LinkView(ViewAnswers* answers, Object* reference, bool active, Infos::AlignmentStatus alignment,
              Infos::OrientStatus orient) {
  // A function is stored rather than a description, because every request is handed a new one that
  // the receiver must release. The values are captured by copy since the arguments are gone by
  // then; the reference object is captured as a raw pointer and must be kept alive elsewhere.
  answers->link = [reference, active, alignment, orient] {
    ZYNBaseUnknown_var ref = static_cast<ZYNBaseUnknown*>(reference);
    return new Infos(ref, active ? 1 : 0, alignment, orient);
  };
}

// A 2D layout, UI-active, with one sheet and one view that may change its
// support.
Object* LayoutView(FrameMenuTest& t) {
  Ref<Object> layout = dr::NewDrawing("Layout", "Layout2DL");
  // Lets the layout become the UI-active object, which SetUIActive below relies on.
  layout->Add<sim::dims::UIActivateFacet>();
  // The fixture takes a reference because the local one ends with this function, while the
  // returned view is used afterwards.
  t.kept.push_back(layout);
  Object* sheet = dr::AddSheet(*layout, "Layout sheet");
  Object* view = dr::AddView(*sheet, "Layout view");
  MakeMenuView(*view);
  // Accounts for the change-support item and its separator in the expected menu; the plain drawing
  // view has neither.
  view->Add<ChangeSupportFacet>();
  // Not asked in a 2D layout: nothing there is generated from a 3D
  // model.
  view->Add<dr::GenerativeDataFacet>()->featureToLoad = true;
  t.SetUIActive(layout.get());
  t.Select({view});
  return view;
}

// Selects `count` new dimensions and returns the last one as the object to click. They are named
// from Dimension.1 upwards; a count of 0 would leave the selection empty and return null.
Object* Dimensions(FrameMenuTest& t, int count) {
  Object* last = nullptr;
  t.editor->GetCSO()->Empty();
  for (int i = 1; i <= count; ++i) {
    Ref<Object> dimension = NewAnnotationDimension(*t.front, "Dimension." + std::to_string(i));
    // The returned pointer is raw, so the dimension has to be held by the fixture until the click.
    t.kept.push_back(dimension);
    t.AddToSelection(dr::PathTo(dimension.get()));
    last = dimension.get();
  }
  return last;
}

// A dimension of a system of the front view; the system may be stacked.
Object* DimensionInSystem(FrameMenuTest& t, const int* stackingMode) {
  Ref<Object> dimension = NewAnnotationDimension(*t.front, "Dimension.1");
  Ref<Object> system = sim::dims::NewSystem("System.1", 1, {dimension}, t.front);
  // A null mode leaves the system without the stacking facet, which is the plain system of the
  // table. Of the two stacked cases, mode 2 still offers the line-up item and mode 1 offers
  // nothing.
  if (stackingMode) system->Add<dr::StackedDimSystemFacet>()->mode = *stackingMode;
  t.kept.push_back(dimension);
  t.kept.push_back(system);
  t.Select({dimension.get()});
  return dimension.get();
}

Object* TextWithLeader(FrameMenuTest& t) {
  Object* text = dr::AddText(*t.front, "Text.1");
  text->Add<dr::AnnotationEditorFacet>();
  Ref<Object> leader = dr::NewObject("DrwLeader", "Leader.1");
  leader->Add<dr::LeaderFacet>();
  // The leader has no links of its own here. The callers build on this text by adding links,
  // markers or further leaders.
  text->Add<dr::EltWithLeaderFacet>()->leaders.emplace_back(leader.get());
  t.Select({text});
  return text;
}

// A text whose own positional link has `mode` and which has an orientation
// link; its leader is positioned by a link too.
Object* LinkedText(FrameMenuTest& t, int mode) {
  // Starts from the text with a leader and links the text itself. Mode 2 is expected to print the
  // rigid check as on, mode 1 as off.
  Object* text = TextWithLeader(t);
  Ref<Object> positional = dr::NewObject("DrwPositionalLink");
  positional->Add<dr::PositionalLinkFacet>()->mode = mode;
  auto* annotation = text->Get<dr::AnnotationFacet>();
  annotation->positionalLink = positional.get();
  // With this link the orientation container offers replace and delete; without it, a single
  // create item.
  annotation->orientationLink = dr::NewObject("DrwOrientationLink").get();
  return text;
}

Object* AreaFills(FrameMenuTest& t, int count, HRESULT isolatable) {
  Object* last = nullptr;
  t.editor->GetCSO()->Empty();
  for (int i = 1; i <= count; ++i) {
    last = dr::AddAreaFill(*t.front, "Area fill." + std::to_string(i));
    // The answer decides whether the isolate item is available. The replace and modify items
    // depend on the count instead: one fill shows them, two fills leave only the isolate item.
    last->Get<dr::AreaFillFacet>()->isolatable = isolatable;
    t.AddToSelection(dr::PathTo(last));
  }
  return last;
}

// A table made from a report whose source is up to date or not.
Object* ReportTable(FrameMenuTest& t, unsigned char upToDate) {
  Object* table = dr::AddTable(*t.front, "Bill of material");
  Ref<Object> application = dr::NewObject("ReportTable");
  Ref<Object> rep = dr::NewObject("ReportRep");
  Ref<Object> report = dr::NewObject("Report");
  // The state sits at the far end of a chain: table, application, report table, representation,
  // report. With 0 the menu gains the update item, with 1 only the zone view item remains.
  report->Add<dr::UpdateObservableFacet>()->upToDate = upToDate;
  rep->Add<dr::ReportRepFacet>()->report = report.get();
  application->Add<dr::ReportTableFacet>()->rep = rep.get();
  table->Get<dr::TableModelFacet>()->application = application.get();
  t.Select({table});
  return table;
}

const Selection kSelections[] = {
    {"ADrawing",
     [](FrameMenuTest& t) {
       // The drawing is held by a Ref in the fixture, so get() supplies the plain pointer the
       // table's function type returns.
       t.Select({t.drawing.get()});
       return t.drawing.get();
     },
     "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
     "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n"},
    {"AnOutOfDateDrawingWithAModelToLoad",
     [](FrameMenuTest& t) {
       // A status of 0 means out of date and accounts for the update item. The model to load on
       // the next line brings the load and open items; one separator precedes all three.
       sim::dims::ViewStatus(*t.drawing).updateStatus = 0;
       t.drawing->Add<dr::GenerativeDataFacet>()->featureToLoad = true;
       t.Select({t.drawing.get()});
       return t.drawing.get();
     },
     "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
     "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n"
     "separator ZYNDrwLoadViewSpecSep\n"
     "starter ZYNDrwLoadViewSpecStr -> ZYNDrwLoadViewSpecHdr available\n"
     "starter ZYNDrwOpenViewSpecStr -> ZYNDrwOpenViewSpecHdr available\n"
     "starter ZYNDrwUpdateSelectionStr -> ZYNDrwUpdateSelectionHdr available\n"},
    {"ADetailSheet",
     [](FrameMenuTest& t) {
       // For a detail sheet the new-sheet item is left out and only the new-detail-sheet item is
       // offered, while the activation and edit items are those of any sheet.
       t.Select({t.details});
       return t.details;
     },
     "starter ZYNDbsNewDetailSheetStr -> ZYNDrwNewDetailSheetHdr available\n"
     "separator ZYNDrwSheetAccessFstSep\n"
     "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr available\n"
     "separator ZYNDrwSheetAccessSndSep\n"
     "starter ZYNDrwSheetEditStr -> ZYNDrwEditSheetFromContextHdr available\n"
     "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr available\n"},
    {"TheCurrentSheetWithABackgroundMainView",
     [](FrameMenuTest& t) {
       // With a main view of type 0 the background edit item is unavailable and the sheet edit
       // item available. Activation is unavailable because this sheet is already the current one.
       t.sheet1->Get<dr::SheetFacet>()->mainView = dr::AddView(*t.sheet1, "Background", 0);
       t.Select({t.sheet1});
       return t.sheet1;
     },
     "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
     "separator ZYNDrwSheetAccessFstSep\n"
     "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr unavailable\n"
     "separator ZYNDrwSheetAccessSndSep\n"
     "starter ZYNDrwSheetEditStr -> ZYNDrwEditSheetFromContextHdr available\n"
     "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr unavailable\n"},
    {"ASheetWhoseMainViewIsOfType13",
     [](FrameMenuTest& t) {
       // Type 13 reverses the previous case: the sheet edit item is now unavailable and the
       // background one available. Activation is available since this sheet is not the current
       // one.
       t.sheet2->Get<dr::SheetFacet>()->mainView = dr::AddView(*t.sheet2, "Unfolded", 13);
       t.Select({t.sheet2});
       return t.sheet2;
     },
     "starter ZYNDbsNewSheetStr -> ZYNDrwNewSheetHdr available\n"
     "separator ZYNDrwSheetAccessFstSep\n"
     "starter ZYNDrwSheetActivateStr -> ZYNDrwActivateSheetHdr available\n"
     "separator ZYNDrwSheetAccessSndSep\n"
     "starter ZYNDrwSheetEditStr -> ZYNDrwEditSheetFromContextHdr unavailable\n"
     "starter ZYNDrwSheetEditBackgrdStr -> ZYNDrwEditFrameFromContextHdr available\n"},
    {"TwoSheetsOneOutOfDate",
     [](FrameMenuTest& t) {
       // One out-of-date sheet of the two is enough for the update item. The items meant for a
       // single sheet, such as activation and new sheet, disappear once two are selected.
       sim::dims::ViewStatus(*t.sheet2).updateStatus = 0;
       t.Select({t.sheet1, t.sheet2});
       return t.sheet2;
     },
     "separator ZYNDrwLoadViewSpecSep\n"
     "starter ZYNDrwUpdateSelectionStr -> ZYNDrwUpdateSelectionHdr available\n"},
    {"AViewInADrawing",
     [](FrameMenuTest& t) {
       t.Select({t.front});
       return t.front;
     },
     "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
     "starter ActivateView -> ActivateView available\n"
     "container DrwViewPositioning\n"
     "  starter RelativePosition -> RelativePosition available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
     "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n"},
    {"AReframableOutOfDateViewWhoseModelIsToLoad",
     [](FrameMenuTest& t) {
       // Three independent states are set on one view: the model to load gives the load and open
       // items, the S_OK reframe answer gives the reframe item, and the status of 0 gives the
       // update item. They join the ordinary view items without replacing them.
       auto* data = t.front->Add<dr::GenerativeDataFacet>();
       data->featureToLoad = true;
       data->reframable = S_OK;
       sim::dims::ViewStatus(*t.front).updateStatus = 0;
       t.Select({t.front});
       return t.front;
     },
     "separator ZYNDrwLoadViewSpecSep\n"
     "starter ZYNDrwLoadViewSpecStr -> ZYNDrwLoadViewSpecHdr available\n"
     "starter ZYNDrwOpenViewSpecStr -> ZYNDrwOpenViewSpecHdr available\n"
     "starter ZYNDrwUpdateSelectionStr -> ZYNDrwUpdateSelectionHdr available\n"
     "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
     "starter ActivateView -> ActivateView available\n"
     "starter ZYNDrwViewReframeStr -> ZYNDrwViewReframeHdr available\n"
     "container DrwViewPositioning\n"
     "  starter RelativePosition -> RelativePosition available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
     "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n"},
    {"AViewThatRefusesPositioning",
     [](FrameMenuTest& t) {
       // Each refusal takes away its own part: S_FALSE for positioning removes the whole container
       // and E_NOTIMPL for display removes the display item, leaving activation alone.
       t.frontAnswers->positioning = S_FALSE;
       t.frontAnswers->display = E_NOTIMPL;
       t.Select({t.front});
       return t.front;
     },
     "starter ActivateView -> ActivateView available\n"},
    {"AViewInA2DLayout", &LayoutView,
     "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
     "separator ZYNDrwViewReframeSep\n"
     "starter ZYN2DLChangeViewSupportStr -> ZYN2DLViewChangeViewSupportHdr available\n"
     "container DrwViewPositioning\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
     "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n"},
    {"TwoLinkedViewsOneActive",
     [](FrameMenuTest& t) {
       // The two links differ only in the active flag. That drops the link positioning, replace
       // and unlink items, while deleting the link, which does not need agreement on that flag,
       // stays.
       LinkView(t.frontAnswers, t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       LinkView(t.topAnswers, t.left, false, Infos::AlignmentVertical, Infos::OrientFixed);
       t.Select({t.front, t.top});
       return t.top;
     },
     "container DrwViewPositioning\n"
     "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
     "  separator ViewPosLinkSep\n"
     "  starter ZYNDrwEltPositioningStr -> DrwPositioning available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"},
    {"TwoActiveLinkedViewsAgreeing",
     [](FrameMenuTest& t) {
       // With everything equal the merged description keeps its values: vertical alignment prints
       // radio 3, fixed orientation prints radio 2, and the shared reference gives the title its
       // view name.
       LinkView(t.frontAnswers, t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       LinkView(t.topAnswers, t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       t.Select({t.front, t.top});
       return t.top;
     },
     "container DrwViewPositioning\n"
     "  container DrwViewLinkPositioning title \"Link positioning (Left view)\"\n"
     "    starter ZYNDrwAlignViewPosLinkRadioStr -> ZYNDrwAlignViewPosLinkRadioHdr available radio 3\n"
     "    separator ModifyViewLinkPositionningSep\n"
     "    starter ZYNDrwOrientViewPosLinkRadioStr -> ZYNDrwOrientViewPosLinkRadioHdr available radio 2\n"
     "  starter ZYNDrwReplaceViewPosLinkStr -> ZYNDrwReplaceViewPosLinkHdr available\n"
     "  starter DrwUnLink -> DrwUnLink available\n"
     "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
     "  separator ViewPosLinkSep\n"
     "  starter ZYNDrwEltPositioningStr -> DrwPositioning available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"},
    {"TwoActiveLinkedViewsDisagreeingOnAlignmentOrientationAndReference",
     [](FrameMenuTest& t) {
       // Both links are active, so the link items stay, but alignment, orientation and reference
       // all differ. Each disagreement blanks only its own output: both radios print none and the
       // title is missing.
       LinkView(t.frontAnswers, t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       LinkView(t.topAnswers, t.top, true, Infos::AlignmentBoth, Infos::OrientFree);
       t.Select({t.front, t.top});
       return t.top;
     },
     "container DrwViewPositioning\n"
     "  container DrwViewLinkPositioning\n"
     "    starter ZYNDrwAlignViewPosLinkRadioStr -> ZYNDrwAlignViewPosLinkRadioHdr available radio none\n"
     "    separator ModifyViewLinkPositionningSep\n"
     "    starter ZYNDrwOrientViewPosLinkRadioStr -> ZYNDrwOrientViewPosLinkRadioHdr available radio none\n"
     "  starter ZYNDrwReplaceViewPosLinkStr -> ZYNDrwReplaceViewPosLinkHdr available\n"
     "  starter DrwUnLink -> DrwUnLink available\n"
     "  starter ZYNDrwDeleteViewPosLinkStr -> ZYNDrwDeleteViewPosLinkHdr available\n"
     "  separator ViewPosLinkSep\n"
     "  starter ZYNDrwEltPositioningStr -> DrwPositioning available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"},
    {"LinkedViewsOfDifferentBehaviours",
     [](FrameMenuTest& t) {
       // The two-argument constructor yields a description of another behaviour than the one
       // LinkView makes. The two cannot be merged, so all link items vanish and only the general
       // positioning items are left.
       t.frontAnswers->link = [r = t.left] {
         ZYNBaseUnknown_var reference = static_cast<ZYNBaseUnknown*>(r);
         return new Infos(reference, 1);
       };
       LinkView(t.topAnswers, t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       t.Select({t.front, t.top});
       return t.top;
     },
     "container DrwViewPositioning\n"
     "  starter ZYNDrwEltPositioningStr -> DrwPositioning available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"},
    {"ThreeLinkedViewsWhereTheFirstTwoDisagree",
     [](FrameMenuTest& t) {
       // The first two disagree; the third finds no description to merge
       // into.
       LinkView(t.frontAnswers, t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       // Here one side has no reference at all, unlike the earlier case in which two existing
       // references differed. That is enough to lose every link item instead of only the title.
       LinkView(t.topAnswers, nullptr, true, Infos::AlignmentVertical, Infos::OrientFixed);
       Object* third = dr::AddView(*t.sheet1, "Third view");
       // The front and top views already have their answers in the fixture; a newly added view
       // must be given them before it can be linked. Its link equals the first one, so the menu
       // would show link items again if the merge restarted at the third view.
       LinkView(MakeMenuView(*third), t.left, true, Infos::AlignmentVertical, Infos::OrientFixed);
       t.Select({t.front, t.top, third});
       return third;
     },
     "container DrwViewPositioning\n"
     "  starter ZYNDrwEltPositioningStr -> DrwPositioning available\n"
     "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"},
    {"OneFreeDimension", [](FrameMenuTest& t) { return Dimensions(t, 1); },
     "starter DrwLineUp -> DrwLineUp available\n"},
    {"ThreeFreeDimensions", [](FrameMenuTest& t) { return Dimensions(t, 3); },
     "starter DrwAlignIntoSystem -> DrwAlignIntoSystem available\n"
     "starter DrwLineUp -> DrwLineUp available\n"},
    {"ADimensionWhoseValueWasMoved",
     [](FrameMenuTest& t) {
       Object* dimension = Dimensions(t, 1);
       // An offset of 2.5 along the line counts as a moved value and adds the restore item in
       // front of the line-up item.
       dimension->Get<sim::dims::DimensionFacet>()->value->Get<sim::dims::ValueFacet>()->along = 2.5;
       return dimension;
     },
     "starter DrwRestoreValuePosition -> DrwRestoreValuePosition available\n"
     "starter DrwLineUp -> DrwLineUp available\n"},
    {"ADimensionInAPlainSystem", [](FrameMenuTest& t) { return DimensionInSystem(t, nullptr); }, ""},
    {"ADimensionInAStackedSystemThatLeavesItFree",
     [](FrameMenuTest& t) {
       static const int mode = 2;
       return DimensionInSystem(t, &mode);
     },
     "starter DrwLineUp -> DrwLineUp available\n"},
    {"ADimensionInAStackedSystemThatBindsIt",
     [](FrameMenuTest& t) {
       static const int mode = 1;
       return DimensionInSystem(t, &mode);
     },
     ""},
    {"ATextWithoutLinkHeaders",
     [](FrameMenuTest& t) {
       // Without the headers the positional and orientation containers are not built, and their
       // closing separator goes with them. The query and isolate items do not depend on these
       // headers and remain, unavailable because nothing is linked.
       for (const char* header : kLinkHeaders) sim::menu::UnregisterHeader(header);
       return TextWithLeader(t);
     },
     "separator ZYNDrwAnnotSep\n"
     "starter DrwLeaderAdd -> DrwLeaderAdd available\n"
     "separator ZYNDrwAddLeaderSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"ATextWithRigidLinks", [](FrameMenuTest& t) { return LinkedText(t, 2); },
     "separator ZYNDrwAnnotSep\n"
     "starter DrwLeaderAdd -> DrwLeaderAdd available\n"
     "separator ZYNDrwAddLeaderSep\n"
     "container DrwPositionalLink\n"
     "  starter ZYNDrwAssocPosReplaceStr -> ZYNDrwAssocPosReplaceHdr available\n"
     "  starter DrwPosLinkDelete -> DrwPosLinkDelete available\n"
     "  separator ZYNDrwAssocPosRigidSep\n"
     "  starter ZYNDrwCheckAssocPosRigidStr -> ZYNDrwCheckAssocPosRigidHdr available check on\n"
     "container DrwOrientationLink\n"
     "  starter ZYNDrwAssocOriReplaceStr -> ZYNDrwAssocOriReplaceHdr available\n"
     "  starter DrwTextOrientDelete -> DrwTextOrientDelete available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"ATextWithALooseLinkAndLinkedAttributes",
     [](FrameMenuTest& t) {
       // Four settings act on separate items. Mode 1 prints the rigid check as off, the cleared
       // orientation link turns replace and delete into create, the linked attributes make
       // isolation available, and the editor's 0 removes the leader item together with its
       // separator.
       Object* text = LinkedText(t, 1);
       text->Get<dr::AnnotationFacet>()->orientationLink = Ref<ZYNBaseUnknown>();
       text->Add<dr::ParmLinksFacet>()->linked = 1;
       text->Get<dr::AnnotationEditorFacet>()->leaderAddable = 0;
       return text;
     },
     "separator ZYNDrwAnnotSep\n"
     "container DrwPositionalLink\n"
     "  starter ZYNDrwAssocPosReplaceStr -> ZYNDrwAssocPosReplaceHdr available\n"
     "  starter DrwPosLinkDelete -> DrwPosLinkDelete available\n"
     "  separator ZYNDrwAssocPosRigidSep\n"
     "  starter ZYNDrwCheckAssocPosRigidStr -> ZYNDrwCheckAssocPosRigidHdr available check off\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink available\n"},
    {"ATextWhoseOnlyLinkIsItsLeaders",
     [](FrameMenuTest& t) {
       Object* text = TextWithLeader(t);
       Ref<Object> leader = dr::NewObject("DrwLeader");
       // The text has no link of its own; only this second leader carries one. The query item must
       // still become available, so leaders have to be examined as well as the text, and beyond
       // the first leader.
       leader->Add<dr::LeaderFacet>()->orientationLink = dr::NewObject("DrwOrientationLink").get();
       text->Get<dr::EltWithLeaderFacet>()->leaders.emplace_back(leader.get());
       for (const char* header : kLinkHeaders) sim::menu::UnregisterHeader(header);
       return text;
     },
     "separator ZYNDrwAnnotSep\n"
     "starter DrwLeaderAdd -> DrwLeaderAdd available\n"
     "separator ZYNDrwAddLeaderSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"ABrokenAnnotationIsNoAnnotation",
     [](FrameMenuTest& t) {
       Object* text = TextWithLeader(t);
       // The marker outweighs everything else on the object: although it is a text with a leader,
       // no annotation item may appear.
       text->Add<Marker<ZYNIDrwAnnBroken>>();
       return text;
     },
     ""},
    {"AComplexCalloutTextInADetailThatMayNotBeModified",
     [](FrameMenuTest& t) {
       Object* text = dr::AddText(*t.detailA, "Callout text");
       text->Add<Marker<ZYNIDftComplexText>>();
       text->Add<CalloutTextFacet>();
       // A value of 0 brings the become-modifiable item at the end of the menu. The callout facet
       // above accounts for the reframe item.
       text->Add<sim::drafting::DittoServicesFacet>()->modifiable = 0;
       t.Select({text});
       return text;
     },
     "starter ZYNDrwInstantiateTextStr -> ZYNDrwInstantiateTextHdr available\n"
     "starter ZYNDrwCalloutReframeStr -> ZYNDrwCalloutReframeHdr available\n"
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"
     "starter ZYNDrwBecomeModifiableStr -> ZYNDrwBecomeModifiable available\n"},
    {"ADatumFeatureThatIsAlsoATextCountsAsNeither",
     [](FrameMenuTest& t) {
       Object* datum = dr::AddText(*t.front, "Datum");
       // The object is a text, a datum feature and a balloon at once. The datum feature takes
       // precedence, so the isolate item that the text and balloon cases show is missing here,
       // while the general annotation items remain.
       datum->Add<Marker<ZYNIDftDatumFeature>>();
       datum->Add<Marker<ZYNIDftBalloon>>();
       t.Select({datum});
       return datum;
     },
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"},
    {"ABalloonWithAGeometricalToleranceAndALabel",
     [](FrameMenuTest& t) {
       Object* balloon = dr::AddElement(*t.front, "Balloon", "DrwBalloon");
       balloon->Add<dr::AnnotationFacet>();
       balloon->Add<Marker<ZYNIDftBalloon>>();
       balloon->Add<Marker<ZYNIDrwText>>();  // the chain ends at the balloon
       // From here on the interfaces are asked independently of the balloon and text choice, so
       // they add items such as the datum locator and the fix-together instantiation to the
       // balloon's own.
       balloon->Add<Marker<ZYNIDrwGDT>>();
       balloon->Add<sim::drafting::Symbol2DFacet>();
       balloon->Add<dr::AnnotationSetFacet>();  // a symbol is a set of annotations
       balloon->Add<Marker<ZYNI2DFixTogether>>();
       t.Select({balloon});
       return balloon;
     },
     "starter ZYNDbcInstantiateLabelStr -> ZYNDbcInstantiateLabelHdr available\n"
     "starter ZYNDbcInstantiateFixTogetherStr -> 2DInstantiateFixTogether available\n"
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"
     "starter DatumLocator -> DatumLocator available\n"},
    {"AWeldingLinkedToItsGeometry",
     [](FrameMenuTest& t) {
       Object* welding = dr::AddElement(*t.front, "Welding", "DrwWelding");
       welding->Add<dr::AnnotationFacet>();
       // For a welding the link state comes from this facet. The value 1 makes both the query and
       // the isolate item available.
       welding->Add<dr::WeldingFacet>()->linked = 1;
       t.Select({welding});
       return welding;
     },
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink available\n"},
    {"ATable",
     [](FrameMenuTest& t) {
       // This table has no application object, which is the plain case: instantiate, sort and
       // split are all offered.
       Object* table = dr::AddTable(*t.front, "Table");
       t.Select({table});
       return table;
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
    {"ADesignTable",
     [](FrameMenuTest& t) {
       Object* table = dr::AddTable(*t.front, "Design table");
       Ref<Object> application = dr::NewObject("DesignTable");
       // The design-table marker on the application, not on the table, removes the instantiate,
       // sort and split items of the plain table.
       application->Add<Marker<ZYNIDesignTableAppExtn>>();
       table->Get<dr::TableModelFacet>()->application = application.get();
       t.Select({table});
       return table;
     },
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"AReportTableOutOfDate", [](FrameMenuTest& t) { return ReportTable(t, 0); },
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter ZYNDrwUpdateBOMStr -> ZYNDrwUpdateBOMHdr available\n"
     "starter ZYNDftBOMZoneViewStr -> ZYNDftBOMZoneViewHdr available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"AReportTableUpToDate", [](FrameMenuTest& t) { return ReportTable(t, 1); },
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter ZYNDftBOMZoneViewStr -> ZYNDftBOMZoneViewHdr available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"AnAnnotationToUpdate",
     [](FrameMenuTest& t) {
       Object* text = dr::AddText(*t.front, "Text");
       // A status of 2 adds the update item for annotations; the rest of the menu is that of an
       // unlinked text.
       text->Add<dr::AnnotationUpdateFacet>()->status = 2;
       t.Select({text});
       return text;
     },
     "separator ZYNDrwAnnotSep\n"
     "container DrwOrientationLink\n"
     "  starter DrwTextOrientCreate -> DrwTextOrientCreate available\n"
     "separator ZYNDrwAssocSep\n"
     "starter DrwTextQryLink -> DrwTextQryLink unavailable\n"
     "starter ZYNDrwUpdateAnnotStr -> ZYNDrwUpdateAnnotHdr available\n"
     "starter DrwTextIsolAttrLink -> DrwTextIsolAttrLink unavailable\n"},
    {"OneAreaFill", [](FrameMenuTest& t) { return AreaFills(t, 1, S_OK); },
     "starter ZYNDrwAreaFillReplaceStr -> ZYNDrwAreaFillReplaceHdr available\n"
     "starter ZYNDrwAreaFillModifStr -> ZYNDrwAreaFillModifHdr available\n"
     "container ZYNDrwAreaFillOperationTlb\n"
     "  starter ZYNDrwAreaFillAdditionModifStr -> ZYNDrwAreaFillAdditionModifHdr available\n"
     "  starter ZYNDrwAreaFillSubstractionModifStr -> ZYNDrwAreaFillSubstractionModifHdr available\n"
     "starter ZYNDrwIsolateHdr -> DrwIsolate available\n"},
    {"TwoAreaFillsNotIsolatable", [](FrameMenuTest& t) { return AreaFills(t, 2, S_FALSE); },
     "starter ZYNDrwIsolateHdr -> DrwIsolate unavailable\n"},
    {"ACroppablePicture",
     [](FrameMenuTest& t) {
       Object* picture = dr::AddElement(*t.front, "Picture", "DrwPicture");
       // The facet's default type is the croppable one. The next case sets type 1 on the same kind
       // of object and gets an empty menu.
       picture->Add<dr::ImageFacet>();
       t.Select({picture});
       return picture;
     },
     "starter ZYNDrwPictureCropStr -> ZYNDrwPictureCropHdr available\n"},
    {"APictureOfAnotherKind",
     [](FrameMenuTest& t) {
       Object* picture = dr::AddElement(*t.front, "Picture", "DrwPicture");
       picture->Add<dr::ImageFacet>()->type = 1;
       t.Select({picture});
       return picture;
     },
     ""},
    {"AnArrowOfASectionCallout",
     [](FrameMenuTest& t) {
       Object* callout = dr::AddElement(*t.front, "Callout A-A", "DrwCallout");
       callout->Add<Marker<ZYNIDrwSectionCallout>>();
       Object* arrow = dr::AddElement(*callout, "Arrow", "DrwArrow");
       arrow->Add<Marker<ZYNIDrwMarkupArrow>>();
       // Only the arrow is selected, while its parent callout is the object clicked. The reframe
       // item therefore comes from the arrow's place under a section callout, found from the
       // selection.
       t.Select({arrow});
       return callout;
     },
     "starter ZYNDrwCalloutReframeStr -> ZYNDrwCalloutReframeHdr available\n"},
    {"ADittoThatIsAlsoPositionable",
     [](FrameMenuTest& t) {
       Object* ditto = dr::AddElement(*t.front, "Ditto", "DrwDitto");
       ditto->Add<Marker<ZYNI2DDitto>>();
       // The ditto also answers positioning and view questions, yet no positioning container is
       // expected: being a ditto is decided first.
       ditto->Add<PositioningFacet>();
       ditto->Add<ViewAnswers>();
       t.Select({ditto});
       return ditto;
     },
     "starter ZYNDrwInstantiateDittoStr -> DrwDitto available\n"
     "starter ZYNDrwGoToDetailHdr -> ZYNDrwGoToDetailHdr available\n"},
    {"AnExposableDittoUnderAPathObject",
     [](FrameMenuTest& t) {
       Object* component = dr::AddElement(*t.front, "Component", "DrwComponent");
       component->Add<sim::dims::PathObjectFacet>();
       // The multi-view entry is attached to the component above the ditto, not to the ditto
       // selected. Its item appears because the component is marked as a path object.
       sim::menu::SetMultiViewMenu(component, "MultiViewComponent", "ZYNDrwDupGenItemHdr");
       Object* ditto = dr::AddElement(*component, "Ditto", "DrwDitto");
       ditto->Add<Marker<ZYNI2DDitto>>();
       // With this answer the go-to-detail item is still shown but unavailable; the ditto without
       // the facet has it available.
       ditto->Add<sim::drafting::DittoServicesFacet>()->exposable = S_OK;
       t.Select({ditto});
       return ditto;
     },
     "starter ZYNDrwInstantiateDittoStr -> DrwDitto available\n"
     "starter MultiViewComponent -> ZYNDrwDupGenItemHdr available\n"
     "starter ZYNDrwGoToDetailHdr -> ZYNDrwGoToDetailHdr unavailable\n"},
    {"AGeneratedItemOfTheCurrentViewNotDuplicated",
     [](FrameMenuTest& t) {
       // The current view path ends at the front view, which also holds the edge, so the duplicate
       // item is available. The next case lets the path end at the top view and the same item
       // turns unavailable.
       t.drawing->Add<dr::ContextManagerFacet>()->viewPath = {t.drawing.get(), t.sheet1, t.front};
       Object* edge = dr::AddElement(*t.front, "Edge", "ZYNDrwItem");
       edge->Add<dr::DrawItemFacet>();
       edge->Add<Marker<ZYNI2DWFGeometry>>();
       // No command header is given, so the entry prints as having no command.
       sim::menu::SetMultiViewMenu(edge, "MultiViewEdge");
       t.Select({edge});
       return edge;
     },
     "starter MultiViewEdge -> (no command)\n"
     "starter ZYNDrwDupGenItemStr -> ZYNDrwDupGenItemHdr available\n"},
    {"AGeneratedItemOfAnotherView",
     [](FrameMenuTest& t) {
       t.drawing->Add<dr::ContextManagerFacet>()->viewPath = {t.drawing.get(), t.sheet1, t.top};
       Object* edge = dr::AddElement(*t.front, "Edge", "ZYNDrwItem");
       edge->Add<dr::DrawItemFacet>();
       t.Select({edge});
       return edge;
     },
     "starter ZYNDrwDupGenItemStr -> ZYNDrwDupGenItemHdr unavailable\n"},
    {"ABillOfMaterialWhoseModelIsToLoad",
     [](FrameMenuTest& t) {
       Object* bom = dr::AddElement(*t.front, "BOM", "DrwBOM");
       bom->Add<Marker<ZYNIDftBOM>>();
       bom->Add<dr::GenerativeDataFacet>()->featureToLoad = true;
       // The out-of-date state brings the update item with its own separator, after the load and
       // open items.
       bom->Add<dr::UpdateObservableFacet>()->upToDate = 0;
       t.Select({bom});
       return t.front;  // the menu is the frame's, whatever object is picked
     },
     "separator ZYNDrwLoadViewSpecSep\n"
     "starter ZYNDrwLoadViewSpecStr -> ZYNDrwLoadViewSpecHdr available\n"
     "starter ZYNDrwOpenViewSpecStr -> ZYNDrwOpenViewSpecHdr available\n"
     "separator ZYNDrwUpdateBOMSep\n"
     "starter ZYNDrwUpdateBOMStr -> ZYNDrwUpdateBOMHdr available\n"},
    {"AForeignPathAmongGoodOnes",
     [](FrameMenuTest& t) {
       Ref<Object> other = dr::NewDrawing("Other");
       t.kept.push_back(other);
       Object* foreign = dr::AddView(*dr::AddSheet(*other, "Other sheet"), "Other view");
       // The foreign view stands between two good ones. The expected empty menu shows that one
       // path outside the UI-active drawing cancels everything, including what the front view had
       // already contributed.
       t.Select({t.front, foreign, t.top});
       return t.front;
     },
     ""},
};

TEST_P(FrameMenuSelection, RightClickShowsTheItemsThatFitTheSelection) {
  // The selection is made before the click, and the object returned is only the one clicked; in
  // some rows it is not the selected one.
  Object* picked = GetParam().select(*this);
  HRESULT answer = E_FAIL;
  EXPECT_EQ(RightClick(picked, &answer), GetParam().expected);
  EXPECT_EQ(answer, S_OK);
  // The request must have released its generative toolbox by the time it returns, whichever way it
  // ended.
  EXPECT_EQ(sim::drafting::LiveGenerativeToolboxes(), 0);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(zyntest::Assertions().empty()) << zyntest::Assertions().front();
}

// Every row becomes a separate test named after its first field, so one failing selection does not
// hide the others.
INSTANTIATE_TEST_SUITE_P(Selections, FrameMenuSelection, ::testing::ValuesIn(kSelections),
                         [](const ::testing::TestParamInfo<Selection>& info) { return info.param.name; });

// ------------------------------------------------------- removal and entry

// The items an earlier request may have left, in the order they are removed.
const char* const kKnownItems[] = {
    "EditTranslation",
    "ZYNDrwSheetAccessFstSep",
    "ZYNDrwSheetActivateStr",
    "ZYNDrwSheetAccessSndSep",
    "ZYNDrwSheetEditStr",
    "ZYNDrwSheetEditBackgrdStr",
    "ZYNDrwSheetAccessThdSep",
    "ActivateView",
    "DrwConstrLines",
    "ZYN2DLChangeViewSupportStr",
    "DrwRmConstrLines",
    "DrwRmAllConstrLines",
    "RelativePosition",
    "DrwAlignIntoSystem",
    "DrwLineUp",
    "DrwRestoreValuePosition",
    "DrwLeaderAdd",
    "DrwPositionalLink",
    "ZYNDrwAreaFillModCtxMenuStr",
    "DrwOrientationLink",
    "DrwLink",
    "DrwViewPositioning",
    "DrwTextQryLink",
    "DrwTextIsolAttrLink",
    "ZYNDrwBecomeModifiableStr",
    "DatumLocator",
    "ZYNDrwGoToDetailHdr",
    "ZYNDrwDupGenItemStr",
    "ZYNDrwUpdateSelectionStr",
    "ZYNDrwLoadViewSpecStr",
    "ZYNDrwOpenViewSpecStr",
    "ZYNDrwSplitTableStr",
    "ZYNDrwSuperposeOnStr",
    "ZYNDrwViewPositioningTlb",
    "ZYNDrwEltPositioningStr",
    "ZYNDrwAlignViewsEltStr",
    "ZYNDrwViewReframeStr",
    "ZYNDrwCalloutReframeStr",
    "ZYNDrwIsolateHdr",
    "ZYNDrwInstantiateDittoStr",
    "ZYNDrwViewReframeSep",
    "ZYNDrwLoadViewSpecSep",
    "ZYNDbsNewSheetStr",
    "ZYNDbsNewDetailSheetStr",
    "ZYNDrwRouteLinkStr",
    "ZYNDrwInstantiateTextTemplateStr",
    "ZYNDrwDisplayViewStr",
    "ZYNDrwAssocSep",
    "ZYNDbcInstantiateTableTemplateStr",
    "ZYNDrwUpdateAnnotStr",
    "ZYNDrwAddLeaderSep",
    "ZYNDrwAnnotSep",
    "ZYNDrwUpdateBOMStr",
    "ZYNDrwUpdateBOMSep",
    "ZYNDrwInstantiateTextStr",
    "ZYNDbcInstantiateLabelStr",
    "ZYNDbcInstantiateTableStr",
    "ZYNDbcInstantiateFixTogetherStr",
    "ZYNDrwTableSortStr",
    "ZYNDrwTableSortSep",
    "ZYNDrwAreaFillOperationTlb",
    "ZYNDrwAreaFillAdditionModifStr",
    "ZYNDrwAreaFillSubstractionModifStr",
    "ZYNDrwAreaFillIntersectionModifStr",
    "ZYNDrwAreaFillModifStr",
    "ZYNDrwAreaFillReplaceStr",
    "ZYNDftBOMZoneViewStr",
};
// Stops the build when a name is added or dropped without adjusting the number, so the list cannot
// lose an entry unnoticed.
static_assert(std::size(kKnownItems) == 67);

// A menu container that outlives the request, holding the known items and
// some others, as a menu of an earlier request might.
class UsedMenu {
 public:
  // Adopt takes over the reference that comes with the new object, so the container is destroyed
  // with this holder.
  UsedMenu() : _menu(Ref<ZYNCmdContainer>::Adopt(new ZYNCmdContainer("Menu", ZYNCmdAccess::Transient))) {
    // The container starts with 70 items: this one, the 67 known ones and the two below. Removing
    // each known name once leaves three, which are the lines of kLeftOver in this order.
    Add("UserItem");
    for (const char* name : kKnownItems) Add(name);
    Add("ZYNDrwPictureCropStr");  // not a known item
    Add("DrwLink");               // a second one: one name is removed once
  }
  ZYNCmdContainer* get() const { return _menu.get(); }
  std::string Printed() const { return sim::menu::Print(_menu->GetChild()); }
  // DrwLink is still listed because it was added twice and the removal takes one item per name.
  static constexpr const char* kLeftOver =
      "separator UserItem\n"
      "separator ZYNDrwPictureCropStr\n"
      "separator DrwLink\n";

 private:
  void Add(const char* name) { _menu->AddChild(new ZYNCmdSeparator(name, ZYNCmdAccess::Transient)); }
  Ref<ZYNCmdContainer> _menu;
};

using FrameMenu = FrameMenuTest;

// The container is handed straight to the workshop menu instead of going through a click, so its
// earlier contents are under the test's control. In every case the removal must have happened,
// even where nothing is added afterwards.
TEST_F(FrameMenu, TheKnownItemsAreRemovedBeforeAnyIsAdded) {
  ZYNIDftContextualMenu_var workshop = WorkshopMenu();
  struct Case {
    const char* name;
    std::function<void(FrameMenu&)> set;
    std::string expected;  // after the left-over items
  };
  const Case cases[] = {
      {"a view selected", [](FrameMenu& t) { t.Select({t.front}); }, RightClickMenuOfAView()},
      {"the callout workbench",
       [](FrameMenu& t) {
         t.Select({t.front});
         sim::frame::Frame()->SetCurrentWorkbench("DrwCalloutWB");
       },
       ""},
      {"an empty selection", [](FrameMenu& t) { t.editor->GetCSO()->Empty(); }, ""},
      {"a foreign path",
       [](FrameMenu& t) {
         t.Select({t.front});
         // A good path is selected first and the incomplete one added after it, so the expected
         // text also shows that the view's items are not kept.
         t.AddToSelection(ZYNPathElement(t.front));  // the view without the drawing above it
       },
       ""},
      {"an empty path", [](FrameMenu& t) { t.AddToSelection(ZYNPathElement()); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new container for each case, because the request before has already emptied the last one
    // of its known items.
    UsedMenu menu;
    // The selection and the workbench are reset before the case is applied; otherwise the callout
    // workbench of the second case would silence all later ones.
    Select({});
    sim::frame::Frame()->SetCurrentWorkbench("Drw");
    c.set(*this);
    // The answer is S_OK for all cases, so only the printed menu tells a filled request from one
    // that stopped early.
    EXPECT_EQ(workshop->AddContextualMenu(menu.get(), drawing.get()), S_OK);
    EXPECT_EQ(menu.Printed(), UsedMenu::kLeftOver + c.expected);
    EXPECT_EQ(sim::drafting::LiveGenerativeToolboxes(), 0);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FrameMenu, WithoutAnEditorOnlyTheRemovalStands) {
  UsedMenu menu;
  // The removal does not need an editor, but reading the selection does. The known items are
  // therefore gone, one pointer assertion is recorded and the answer is still S_OK.
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(WorkshopMenu()->AddContextualMenu(menu.get(), drawing.get()), S_OK);
  EXPECT_EQ(menu.Printed(), UsedMenu::kLeftOver);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // Compares the position of the module path with the length of the text expected before it, so
  // the path must start right after the opening words of the message.
  EXPECT_EQ(zyntest::Assertions().front().find("ZYNQrlCtxMenu.m/src/ZYNDftContextualMenuAdapt"),
            std::string(">> ASSERTION FAILED ON POINTER :  [File: ").size());
}

TEST_F(FrameMenu, ARepeatedRequestGivesTheSameMenu) {
  // Items outside the removal list (the multi-view sub-menu, the picture
  // crop) come back once too.
  Object* picture = dr::AddElement(*front, "Picture", "DrwPicture");
  picture->Add<dr::ImageFacet>();
  picture->Add<Marker<ZYNI2DWFGeometry>>();
  sim::menu::SetMultiViewMenu(picture, "MultiViewPicture");
  Select({picture});
  std::string first = RightClick(picture);
  EXPECT_EQ(first,
            "starter MultiViewPicture -> (no command)\n"
            "starter ZYNDrwPictureCropStr -> ZYNDrwPictureCropHdr available\n");
  // The container survives between clicks, so an item added again without removing the old one
  // would show up twice here.
  EXPECT_EQ(RightClick(picture), first);
  // The selection changes but the same picture is clicked, so its container is reused. The
  // picture's two items are outside the removal list and stay in front, and the view's items
  // follow.
  Select({front});
  // What the removal list does not know keeps its place; the rest is new.
  EXPECT_EQ(RightClick(picture), first + RightClickMenuOfAView());
}

TEST_F(FrameMenu, ADescriptionHandedOutWithoutAYesIsNotKept) {
  // Against the answer convention, but the description is the caller's to
  // release all the same (the leak check would see it otherwise).
  LinkView(frontAnswers, left, true, Infos::AlignmentVertical, Infos::OrientFixed);
  // The link function still delivers a description, only the answer is not S_OK. The menu must
  // look like that of an unlinked view.
  frontAnswers->linkAnswer = S_FALSE;
  Select({front});
  EXPECT_EQ(RightClick(front), RightClickMenuOfAView());
}

TEST_F(FrameMenu, ElementsThatAreNotPathsAreSkippedAndStillCounted) {
  Select({drawing.get()});
  EXPECT_NE(RightClick(drawing.get()), "");
  Ref<Object> stray = Object::Make("Stray");
  // The stray object raises the selection's size from 1 to 2 although no path can be read from it.
  // The items for a single drawing therefore go, and no assertion is expected.
  editor->GetCSO()->AddElement(stray.get());
  EXPECT_EQ(RightClick(drawing.get()), "");  // two elements: no one-object items
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FrameMenu, WithoutTheGenerativeToolboxNoViewIsReframable) {
  front->Add<dr::GenerativeDataFacet>()->reframable = S_OK;
  Select({front});
  // First shows that the reframe item is present with the toolbox, so its absence afterwards is
  // due to the toolbox and not to the view's setup.
  EXPECT_NE(RightClick(front).find("ZYNDrwViewReframeStr"), std::string::npos);
  dr::SetGenerativeToolboxAvailable(false);
  EXPECT_EQ(RightClick(front), RightClickMenuOfAView());
}

TEST_F(FrameMenu, WithoutTheApplicationFrameTheWorkbenchIsNotAsked) {
  // The callout workbench would normally stop the filling. With the frame gone it cannot be read,
  // so the full view menu must appear.
  sim::frame::Frame()->SetCurrentWorkbench("DrwCalloutWB");
  sim::frame::SetFrameAvailable(false);
  Select({front});
  UsedMenu menu;
  // The workshop menu is called directly, so the missing frame affects only the workbench question
  // and not the search for a menu object.
  WorkshopMenu()->AddContextualMenu(menu.get(), drawing.get());
  EXPECT_EQ(menu.Printed(), UsedMenu::kLeftOver + RightClickMenuOfAView());
}

// A container whose class is not known as a command-access item.
class ForeignContainer : public ZYNCmdContainer {
  ZYN_DECLARE_CLASS(ForeignContainer)
 public:
  // An ordinary container in every respect but its class, so a refusal can only come from the
  // class check.
  ForeignContainer() : ZYNCmdContainer("Foreign", ZYNCmdAccess::Transient) {}
};
ZYN_IMPLEMENT_CLASS(ForeignContainer, ZYNMetaKind_Class, nullptr, "ForeignContainer", "Test")

TEST_F(FrameMenu, TheWorkshopMenuChecksItsArgumentsBeforeAnythingIsRemoved) {
  ZYNIDftContextualMenu_var workshop = WorkshopMenu();
  Select({front});
  UsedMenu menu;
  // The two null arguments give one pointer assertion each, and the sheet in the third call gives
  // a null-handler assertion instead, because it exists but is no drawing.
  EXPECT_EQ(workshop->AddContextualMenu(nullptr, drawing.get()), E_UNEXPECTED);
  EXPECT_EQ(workshop->AddContextualMenu(menu.get(), nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(workshop->AddContextualMenu(menu.get(), sheet1), E_UNEXPECTED);  // not a drawing
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // In a full container UserItem is followed by EditTranslation, so the left-over text can appear
  // only after a removal. Its absence means that none of the three refused calls touched the menu.
  EXPECT_EQ(menu.Printed().find(UsedMenu::kLeftOver), std::string::npos);  // untouched

  // A menu that is not a command-access item: reported, nothing done, and
  // the workshop menu answers as it does after filling a menu.
  Ref<ForeignContainer> foreign = Ref<ForeignContainer>::Adopt(new ForeignContainer());
  // DrwLink is a name the removal knows, so finding it afterwards shows that the removal did not
  // run on this container.
  foreign->AddChild(new ZYNCmdSeparator("DrwLink", ZYNCmdAccess::Transient));
  EXPECT_EQ(workshop->AddContextualMenu(foreign.get(), drawing.get()), S_OK);
  EXPECT_EQ(sim::menu::Print(foreign->GetChild()), "separator DrwLink\n");
  // The count is cumulative: two from the null arguments above and one for this container.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  EXPECT_EQ(sim::drafting::LiveGenerativeToolboxes(), 0);
}

// ------------------------------------------------- operations no step calls

ZYNDftContextualMenuAdapt& AdaptOf(const ZYNIDftContextualMenu_var& menu) {
  // The reference is borrowed from the handle, so the caller has to keep the handle for as long as
  // it uses the result. The menu must really be of this class, since the result of the cast is
  // dereferenced unchecked.
  return *dynamic_cast<ZYNDftContextualMenuAdapt*>(menu.get());
}

TEST_F(FrameMenu, UpdateStatusOfEachKind) {
  ZYNIDftContextualMenu_var workshop = WorkshopMenu();
  ZYNDftContextualMenuAdapt& adapt = AdaptOf(workshop);
  // The drawing and the front view are made out of date while the sheet keeps its default, so both
  // status values occur in the table.
  sim::dims::ViewStatus(*drawing).updateStatus = 0;
  sim::dims::ViewStatus(*front).updateStatus = 0;
  struct Case {
    const char* name;
    ZYNBaseUnknown* object;
    // In the cases below 1 asks as a drawing, 2 as a sheet and 3 as a view; 4 is outside the
    // accepted kinds.
    char kind;
    HRESULT answer;
    unsigned char status;
  };
  const Case cases[] = {
      {"no object", nullptr, 1, E_FAIL, 1},
      {"an out-of-date drawing", drawing.get(), 1, S_OK, 0},
      {"an up-to-date sheet", sheet1, 2, S_OK, 1},
      {"an out-of-date view", front, 3, S_OK, 0},
      {"a view asked as a drawing", front, 1, S_OK, 0},
      {"a sheet asked as a view: the view service refuses it", sheet1, 3, E_FAIL, 1},
      {"another kind", drawing.get(), 4, E_FAIL, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The value 7 is never a valid result, so the comparison shows that the status is written even
    // on failure, where it must become 1.
    unsigned char status = 7;
    EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetUpdateStatus(adapt, c.object, status, c.kind), c.answer);
    EXPECT_EQ(status, c.status);
  }
}

TEST_F(FrameMenu, ViewLinkFromTheGenerativeDataOrElseTheMakeUp) {
  ZYNIDftContextualMenu_var workshop = WorkshopMenu();
  ZYNDftContextualMenuAdapt& adapt = AdaptOf(workshop);
  ZYNIView_var view(static_cast<ZYNBaseUnknown*>(front));
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, nullptr), E_FAIL);
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), E_FAIL);  // not generative, no make-up

  // The facets are present but hold no link yet, so the first call goes through every source and
  // fails. It runs the analyzer once, which is the base for the later count.
  front->Add<dr::DftViewFacet>();
  auto* data = front->Add<dr::GenViewFacet>();
  auto* analyzer = front->Add<dr::LinksAnalyzerFacet>();
  auto* makeUp = front->Add<dr::MakeUpFacet>();
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), E_FAIL);  // nothing anywhere
  EXPECT_EQ(analyzer->runs, 1);

  Ref<Object> link = dr::NewObject("Link");
  analyzer->links.emplace_back(link.get());
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), S_OK);
  // Emptied again so that the next success can come only from the view's own link.
  analyzer->links.clear();

  data->link = link.get();  // its own link: the analyzer is not run
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), S_OK);
  // The analyzer ran for the first two of these three calls. A count still at 2 shows that the own
  // link was found before the analysis was started.
  EXPECT_EQ(analyzer->runs, 2);
  data->link = Ref<ZYNBaseUnknown>();

  analyzer->answer = E_FAIL;
  analyzer->links.emplace_back(link.get());  // a failed analysis lists nothing
  // With the analysis failing, the make-up is the remaining source. It needs both of its objects:
  // the first alone gives E_FAIL, and adding the second gives S_OK.
  makeUp->first = link.get();
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), E_FAIL);  // one link object only
  makeUp->second = link.get();
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), S_OK);
  // Without an analyzer the search must go on to the make-up instead of ending there.
  data->withAnalyzer = false;
  EXPECT_EQ(ZYNDftContextualMenuAdaptTest::GetViewLink(adapt, view), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FrameMenu, ViewStateOfThePositioningLink) {
  ZYNIDftContextualMenu_var workshop = WorkshopMenu();
  ZYNDftContextualMenuAdapt& adapt = AdaptOf(workshop);
  struct Case {
    const char* name;
    bool link;
    Object* reference;
    unsigned char orientation;
    // The two results are independent: the first follows the reference and the second the
    // orientation flag, as the last row shows with 0 and 1.
    int first;
    int second;
  };
  const Case cases[] = {
      {"no link", false, nullptr, 0, 0, 0},
      {"a link without reference", true, nullptr, 0, 0, 0},
      {"a reference", true, left, 0, 1, 0},
      {"a reference and the orientation", true, left, 1, 1, 1},
      {"the orientation alone", true, nullptr, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for every case, so the link facet of one row cannot affect the next.
    Ref<Object> view = Object::Make("View");
    if (c.link) {
      auto* link = view->Add<dr::ViewPositioningLinkFacet>();
      link->reference = c.reference;
      link->orientationLinked = c.orientation;
    }
    // Both start at 5, so the rows expecting 0 also show that the values are written when there is
    // no link at all.
    int first = 5;
    int second = 5;
    ZYNDftContextualMenuAdaptTest::GetViewState(adapt, ZYNBaseUnknown_var(view.get()), first, second);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// -------------------------------------------------------- report of a table

TEST_F(FrameMenu, ReportBehindATable) {
  // An empty handle gives null and one null-handler assertion; the later counts in this test build
  // on it.
  EXPECT_EQ(GetTableReportRep(ZYNIDrwTableModel_var()), nullptr);
  ASSERT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrlCtxMenu.m/src/ZYNEDrwTableContextualSubMenu:"),
            std::string::npos);

  Object* table = dr::AddTable(*front, "Table");
  // Taken after the table is made and before any handle or application exists, so it is the number
  // to return to once all of those are gone.
  long base = sim::LiveObjects();
  ZYNIDrwTableModel_var model(static_cast<ZYNBaseUnknown*>(table));
  EXPECT_EQ(GetTableReportRep(model), nullptr);  // no application object
  Ref<Object> design = dr::NewObject("DesignTable");
  table->Get<dr::TableModelFacet>()->application = design.get();
  EXPECT_EQ(GetTableReportRep(model), nullptr);  // not a report
  // Still one assertion: a table without an application and one whose application is no report are
  // normal cases and go unreported.
  EXPECT_EQ(zyntest::Assertions().size(), 1u);

  Ref<Object> application = dr::NewObject("ReportTable");
  auto* reportTable = application->Add<dr::ReportTableFacet>();
  table->Get<dr::TableModelFacet>()->application = application.get();
  EXPECT_EQ(GetTableReportRep(model), nullptr);  // no representation
  // A report table without a representation is reported, which raises the count from 1 to 2.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  Ref<Object> rep = dr::NewObject("ReportRep");
  rep->Add<dr::ReportRepFacet>();
  reportTable->rep = rep.get();
  // Read while the test and the report table hold the representation, so the difference inside the
  // block belongs to the result alone.
  ULONG held = rep->GetRefCount();
  {
    // The inner block ends the handle before the count is read again. The function returns a
    // reference that the handle takes over, so the count rises by exactly 1 and then falls back;
    // an extra reference would remain visible after the block.
    ZYNIReportRep_var found = GetTableReportRep(model);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->IsEqual(rep.get()), 1);
    EXPECT_EQ(rep->GetRefCount(), held + 1);  // the handle took over the reference
  }
  EXPECT_EQ(rep->GetRefCount(), held);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
  // The table would keep the application alive, so it lets go first. The test's own references and
  // the model handle follow, and only then can the number of live objects equal the starting
  // value.
  table->Get<dr::TableModelFacet>()->application = Ref<ZYNBaseUnknown>();
  rep = Ref<Object>();
  application = Ref<Object>();
  design = Ref<Object>();
  model = nullptr;
  EXPECT_EQ(sim::LiveObjects(), base);
}

}  // namespace
