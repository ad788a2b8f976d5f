// The items of the drafting frame's contextual menu, chosen from the summary
// of the selection and added as the menu's children in a fixed order.
#include <set>
#include <string>

#include "ZYN2DbSettingsToolbox.h"
#include "ZYNCheckHeader.h"
#include "ZYNDftCtxMenuSummary.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNDialog.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNQrlAssertion.h"
#include "ZYNRadioHeader.h"
#include "ZYNSettingRepository.h"
#include "ZYNSubMenuMultiViewDefault.h"

namespace {

using Summary = ZYNDftCtxMenuSummary;
using Services = ZYNDrwCtxMenuServices;

// These items are the second half of the frame menu's request and report
// under its name.
constexpr const char* kSource = "Quarlin/ZYNQrlCtxMenu.m/src/ZYNDftContextualMenuAdapt";
// A macro and not a function, so that __LINE__ expands where the problem is noticed.
#define ZYNDFT_ITEMS_ASSERT(kind, detail) ZYNQrlAssertionFailed((kind), (detail), kSource, __LINE__)

// One line of a run of items: a starter (or a separator when `header` is
// null), added when `when` holds (always when null), available when
// `available` holds (always when null).
struct Row {
  // For a starter this is also the key by which Starter() drops duplicates, so one name used in
  // two tables gives one menu entry. Separators are not checked that way.
  const char* item;
  const char* header;
  // A plain function pointer: the lambdas in the tables must capture nothing, and a condition sees
  // only the summary passed to it.
  bool (*when)(const Summary&) = nullptr;
  // Unlike `when`, a false result keeps the item in the menu and adds it as unavailable. It is not
  // consulted for separators.
  bool (*available)(const Summary&) = nullptr;
};

// Only the presence of the variable counts, so a value of "0" switches the item on as well.
bool EnvironmentSet(const char* name) { return ZYNGetEnv(name) != nullptr; }

// Group A, new sheets.
const Row kNewSheetRows[] = {
    {"ZYNDbsNewSheetStr", "ZYNDrwNewSheetHdr",
     [](const Summary& s) { return s.detailSheetCount == 0 || s.drawingCount != 0; }},
    {"ZYNDbsNewDetailSheetStr", "ZYNDrwNewDetailSheetHdr",
     [](const Summary& s) { return s.detailSheetCount != 0 || s.drawingCount != 0; }},
};

// Group B, one selected object.
const Row kOneObjectRows[] = {
    {"ZYNDrwInstantiateDittoStr", "DrwDitto",
     [](const Summary& s) { return (s.detail2DCount != 0 && s.uiActiveDrawing) || s.dittoCount != 0; }},
    {"ZYNDrwInstantiateTextStr", "ZYNDrwInstantiateTextHdr", [](const Summary& s) { return s.complexText; }},
    {"ZYNDrwCalloutReframeStr", "ZYNDrwCalloutReframeHdr", [](const Summary& s) { return s.calloutText; }},
    {"ZYNDbcInstantiateLabelStr", "ZYNDbcInstantiateLabelHdr", [](const Summary& s) { return s.symbol2DCount != 0; }},
    {"ZYNDbcInstantiateTableStr", "ZYNDbcInstantiateTableHdr",
     [](const Summary& s) { return s.tableCount != 0 && !s.tableReport && !s.designTable; }},
    {"ZYNDbcInstantiateFixTogetherStr", "2DInstantiateFixTogether", [](const Summary& s) { return s.fixTogether; }},
};

// Group C, 3D model and update.
const Row kModelToLoadRows[] = {
    {"ZYNDrwLoadViewSpecSep", nullptr},
    {"ZYNDrwLoadViewSpecStr", "ZYNDrwLoadViewSpecHdr", [](const Summary& s) { return s.needs3DSpec; }},
    {"ZYNDrwOpenViewSpecStr", "ZYNDrwOpenViewSpecHdr", [](const Summary& s) { return s.needs3DSpec; }},
    {"ZYNDrwUpdateSelectionStr", "ZYNDrwUpdateSelectionHdr", [](const Summary& s) { return !s.allUpToDate; }},
};

// Group D up to the background item, whose availability needs the setting.
const Row kSheetRows[] = {
    {"ZYNDrwSheetAccessFstSep", nullptr},
    {"ZYNDrwSheetActivateStr", "ZYNDrwActivateSheetHdr", nullptr, [](const Summary& s) { return !s.sheetIsCurrent; }},
    {"ZYNDrwSheetAccessSndSep", nullptr},
    {"ZYNDrwSheetEditStr", "ZYNDrwEditSheetFromContextHdr", nullptr,
     [](const Summary& s) { return s.sheetMainViewKind != 1; }},
};

// Group F, the view items of a single selection.
const Row kOneViewRows[] = {
    {"ZYNDrwDisplayViewStr", "ZYNDrwDisplayViewHdr", [](const Summary& s) { return s.displayViewCount == 1; }},
    {"ActivateView", "ActivateView", [](const Summary& s) { return s.activateViewCount == 1 && !s.uiActiveLayout; }},
    {"ZYNDrwViewReframeSep", nullptr, [](const Summary& s) { return static_cast<bool>(s.uiActiveLayout); }},
    {"ZYNDrwViewReframeStr", "ZYNDrwViewReframeHdr", [](const Summary& s) { return s.reframableViewCount > 0; }},
};

// Group G, annotation items after the link containers.
const Row kAnnotationRows[] = {
    {"ZYNDrwRouteLinkStr", "ZYNDrwRouteLinkHdr", [](const Summary& s) { return s.linkTemplate; }},
    {"DrwTextQryLink", "DrwTextQryLink", nullptr,
     [](const Summary& s) {
       return s.hasPositionLink || s.hasOrientationLink || s.anyAssociativeLink || s.leaderPositionLink ||
              s.leaderOrientationLink;
     }},
    {"ZYNDrwUpdateAnnotStr", "ZYNDrwUpdateAnnotHdr",
     [](const Summary& s) { return s.annotationsToUpdate && !s.tableReport; }},
    {"ZYNDrwUpdateBOMStr", "ZYNDrwUpdateBOMHdr", [](const Summary& s) { return s.tableReport && !s.reportUpToDate; }},
    {"ZYNDftBOMZoneViewStr", "ZYNDftBOMZoneViewHdr",
     [](const Summary& s) { return s.tableReport && s.annotationCount == 1 && s.selectionSize == 1; }},
    {"DrwTextIsolAttrLink", "DrwTextIsolAttrLink",
     [](const Summary& s) {
       // The associative link is demanded only of weldings. A selected text without a link shows
       // the item as unavailable, whereas a welding alone without a link does not show it at all.
       return s.textCount != 0 || s.balloonCount != 0 || s.tableCount != 0 || s.symbol2DCount != 0 ||
              (s.weldingCount != 0 && s.anyAssociativeLink);
     },
     [](const Summary& s) { return s.anyAssociativeLink; }},
    {"ZYNDrwTableSortSep", nullptr,
     [](const Summary& s) { return s.tableCount != 0 && !s.tableReport && !s.designTable; }},
    {"ZYNDrwTableSortStr", "ZYNDrwTableSortHdr",
     [](const Summary& s) { return s.tableCount != 0 && !s.tableReport && !s.designTable; }},
    {"ZYNDrwSplitTableStr", "ZYNDrwSplitTableHdr",
     [](const Summary& s) { return s.tableCount == 1 && s.selectionSize == 1 && !s.tableReport && !s.designTable; }},
    {"ZYNDrwBecomeModifiableStr", "ZYNDrwBecomeModifiable", [](const Summary& s) { return s.textInDetailCount != 0; },
     [](const Summary& s) { return s.textNotModifiable; }},
};

// Group G, dimensions, dittos, images and BOMs.
const Row kDimensionRows[] = {
    {"DrwRestoreValuePosition", "DrwRestoreValuePosition", [](const Summary& s) { return s.valueMoved; }},
    {"DrwAlignIntoSystem", "DrwAlignIntoSystem",
     [](const Summary& s) { return s.freeDimensionCount > 1 || s.dimSystemCount != 0; }},
    {"DrwLineUp", "DrwLineUp", [](const Summary& s) { return s.freeDimensionCount != 0 || s.dimSystemCount != 0; }},
};
// DrwLeaderAdd may already have been added by AddAnnotationItems, which runs before these rows;
// Starter() then ignores the second offer and the item keeps its earlier place.
const Row kDittoRows[] = {
    {"ZYNDrwGoToDetailHdr", "ZYNDrwGoToDetailHdr", nullptr,
     [](const Summary& s) { return s.exposableDittoCount == 0; }},
    // Read at each request, so that the switch takes effect at once.
    {"DrwLeaderAdd", "DrwLeaderAdd", [](const Summary&) { return EnvironmentSet("ZYN_LACM_LA"); }},
};
const Row kAreaFillOperationRows[] = {
    {"ZYNDrwAreaFillAdditionModifStr", "ZYNDrwAreaFillAdditionModifHdr"},
    {"ZYNDrwAreaFillSubstractionModifStr", "ZYNDrwAreaFillSubstractionModifHdr"},
    {"ZYNDrwAreaFillIntersectionModifStr", "ZYNDrwAreaFillIntersectionModifHdr",
     [](const Summary&) { return EnvironmentSet("DRW_AREAFILL_BOOLEAN_INTERSECT"); }},
};
const Row kBOMRows[] = {
    {"ZYNDrwUpdateBOMSep", nullptr},
    {"ZYNDrwUpdateBOMStr", "ZYNDrwUpdateBOMHdr", [](const Summary& s) { return !s.reportUpToDate; }},
};

using Link = ZYNDftViewLinkPositioningInfos;

// The entries of the link's radio items.
int AlignmentEntry(Link::AlignmentStatus alignment) {
  // The numbers must follow the order of the entries in the alignment radio item. A status without
  // an entry gives -1, which SelectRadioEntry hands on unchanged.
  switch (alignment) {
    case Link::AlignmentHorizontal:
      return 1;
    case Link::AlignmentBoth:
      return 2;
    case Link::AlignmentVertical:
      return 3;
    default:
      return -1;
  }
}
int OrientationEntry(Link::OrientStatus orientation) {
  // Same rule as for the alignment: OrientFixed selects entry 2, and anything unlisted gives -1.
  switch (orientation) {
    case Link::OrientFree:
      return 1;
    case Link::OrientFixed:
      return 2;
    default:
      return -1;
  }
}

// Whether the background of the sheets may not be edited, by the setting of
// the UI-active drawing's repository; a setting that cannot be read leaves it
// editable.
bool BackgroundLocked(const Summary& s) {
  // The setting is looked up through the UI-active drawing, not through the selected sheet. Each
  // step that fails is reported, and the menu is still built.
  ZYNString name = ZYN2DbSettingsToolbox::GetRepositoryName(s.uiActiveDrawing);
  if (name.IsNull()) {
    ZYNDFT_ITEMS_ASSERT("", "No setting repository name");
    return false;
  }
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(name.c_str(), 0);
  if (!repository) {
    ZYNDFT_ITEMS_ASSERT("", "No setting repository class");
    return false;
  }
  // Starts at 0 because the code goes on after a failed read, and 0 is the value that leaves the
  // background editable. Any other value locks it.
  int value = 0;
  if (repository->ReadAttr("DrwLockBackgroundView", &value, 1) != 1)
    ZYNDFT_ITEMS_ASSERT(ZYNQrlKindFalse, "Failed to read setting value");
  return value != 0;
}

// Builds the items of one request. Add() picks the groups by the counts in the summary, the
// Add...Items methods fill them, and all starters pass through Starter(), which remembers their
// names in _added. The order of the calls is the order in the menu, and it also decides which
// group wins when two offer the same command.
class FrameMenuItems {
 public:
  FrameMenuItems(ZYNCmdContainer* menu, const Summary& summary) : _menu(menu), _s(summary) {}

  void Add() {
    // These rows come first and do not end the request: a single selected sheet gets the new sheet
    // items here and its own sheet items further down.
    if (_s.selectionSize == 1) {
      if (_s.sheetCount == 1 || _s.drawingCount == 1) AddRows(_menu, kNewSheetRows);
      AddRows(_menu, kOneObjectRows);
    }
    if (_s.drawingCount != 0 || _s.sheetCount != 0 || _s.viewCount != 0 || _s.bomCount != 0) {
      // The condition guarantees that the separator heading these rows is followed by something:
      // needs3DSpec brings the load and open items, and a selection that is not up to date brings
      // the update item.
      if (!_s.uiActiveLayout && (_s.needs3DSpec || !_s.allUpToDate)) AddRows(_menu, kModelToLoadRows);
      if (_s.sheetCount == 1 && _s.selectionSize == 1) {
        AddSheetItems();
        // A single sheet is finished here. Without this return it would also run through the view
        // or object items below.
        return;
      }
      // A selection containing a view is treated as views even when other objects are selected
      // with it; the counts checked in AddViewItems then leave out what does not fit the whole
      // selection.
      if (_s.viewCount != 0) {
        AddViewItems();
        return;
      }
    }
    if (_s.positionableCount != 0)
      AddViewItems();
    else
      AddObjectItems();
  }

 private:
  // A starter of the menu, once per request: two groups may offer the same
  // command, and the menu shows it at its first place.
  ZYNCmdStarter* Starter(ZYNCmdAccess* into, const char* item, const char* header, bool available = true) {
    // Names are compared across the whole request, whatever container they go into, so a command
    // placed in a sub-menu is not repeated in the menu itself. Callers get null for a duplicate
    // just as for an item that could not be added, and must test for it.
    if (_added.count(item)) return nullptr;
    ZYNCmdStarter* starter = Services::AddStarterTo(&into, item, header, available ? 1 : 0, 0);
    // Recorded only on success, so that a later group offering the same command gets another try.
    if (starter) _added.insert(item);
    return starter;
  }
  void Separator(ZYNCmdAccess* into, const char* name) { Services::AddSeparatorTo(&into, name, 0); }
  ZYNCmdContainer* Container(ZYNCmdAccess* into, const char* name) { return Services::AddContainerTo(&into, name, 0); }

  // The table is taken by reference with its length deduced, so rows can be added to a table
  // without changing any call.
  template <std::size_t N>
  void AddRows(ZYNCmdAccess* into, const Row (&rows)[N]) {
    for (const Row& row : rows) {
      // A row that does not apply is dropped before `available` is evaluated.
      if (row.when && !row.when(_s)) continue;
      if (row.header)
        Starter(into, row.item, row.header, !row.available || row.available(_s));
      else
        Separator(into, row.item);
    }
  }

  // The platform's sub-menu of the element, in place of the one an earlier
  // request left: the menu's removal list does not know its name.
  void AddMultiViewMenu(const ZYNBaseUnknown_var& element) {
    ZYNCmdStarter* item = ZYNSubMenuMultiViewDefault::GetMenu(element);
    if (!item) return;
    // The removal must come before the addition; the other way round, the name would also match
    // the item just added.
    _menu->RemoveChild(item->GetName(), nullptr);
    _menu->AddChild(item, nullptr);
  }

  // A link container offers commands only through its starters: one left
  // without any (its headers are not loaded) is taken out of the menu again.
  bool KeepIfItOffersCommands(ZYNCmdContainer* container) {
    // Separators do not count. With a position link, the positional container always receives a
    // separator, so testing for just any child would keep it even when none of its commands could
    // be added.
    for (ZYNCmdAccess* child = container->GetChild(); child; child = child->GetNext())
      if (ZYNSysDynamicCast<ZYNCmdStarter>(child)) return true;
    // The name is fetched before the container leaves the menu. After a false result callers must
    // not use the container any more.
    ZYNString name = container->GetName();
    _menu->RemoveChild(name, nullptr);
    return false;
  }

  // Group D, one selected sheet.
  void AddSheetItems() {
    AddRows(_menu, kSheetRows);
    bool locked = BackgroundLocked(_s);
    // Kept out of kSheetRows because a row's condition sees only the summary, not the setting. A
    // main view kind of 2 makes this item unavailable, as 1 does for the sheet edit item; with any
    // other kind the setting alone decides.
    Starter(_menu, "ZYNDrwSheetEditBackgrdStr", "ZYNDrwEditFrameFromContextHdr", !locked && _s.sheetMainViewKind != 2);
  }

  // Group F, views and positioning.
  void AddViewItems() {
    if (_s.selectionSize == 1) AddRows(_menu, kOneViewRows);
    // Comparing the count with the selection size means that all selected objects must support the
    // change, not just one of them.
    if (_s.uiActiveLayout && _s.changeSupportCount == _s.selectionSize)
      Starter(_menu, "ZYN2DLChangeViewSupportStr", "ZYN2DLViewChangeViewSupportHdr");
    // Positioning needs a UI-active drawing, at least one positionable element and a selection
    // made up entirely of objects that allow positioning. With three selected and two allowing it,
    // no container is created.
    if (_s.positionableCount == 0 || _s.viewPositioningCount != _s.selectionSize || !_s.uiActiveDrawing) return;
    ZYNCmdContainer* positioning = Container(_menu, "DrwViewPositioning");
    if (!positioning) return;
    // Since the count equals the selection size by now, 1 means a single selected object. Two
    // selected views get the superpose item, but neither this one nor the align item.
    if (!_s.uiActiveLayout && _s.viewPositioningCount == 1)
      Starter(positioning, "RelativePosition", "RelativePosition");
    if (_s.viewLinkCount != 0 && _s.linkInfos) AddLinkItems(positioning, *_s.linkInfos);
    if (_s.positionableCount > 1) Starter(positioning, "ZYNDrwEltPositioningStr", "DrwPositioning");
    Starter(positioning, "ZYNDrwSuperposeOnStr", "ZYNDrwSuperposeOnHdr");
    if (_s.viewPositioningCount == 1) Starter(positioning, "ZYNDrwAlignViewsEltStr", "ZYNDrwAlignViewsEltHdr");
  }

  void AddLinkItems(ZYNCmdContainer* positioning, Link& link) {
    const Link::ActivationStatus activation = link.GetActivation();
    // Such a link can only be switched on or off, so none of the create, modify, replace or delete
    // items below may appear for it.
    if (link.GetBehavior() == Link::LinkOnly) {
      if (activation == Link::ActivationOff) Starter(positioning, "DrwLink", "DrwLink");
      if (activation == Link::ActivationOn) Starter(positioning, "DrwUnLink", "DrwUnLink");
      return;
    }
    if (!link.IsLinked()) {
      Starter(positioning, "ZYNDrwCreateViewPosLinkStr", "ZYNDrwCreateViewPosLinkHdr");
      return;
    }
    if (activation == Link::ActivationOn) {
      // If the container cannot be made, only the modify entries are lost; the replace and unlink
      // items go directly into the positioning container.
      if (ZYNCmdContainer* modify = Container(positioning, "DrwViewLinkPositioning")) {
        SetLinkTitle(*modify, link);
        if (ZYNCmdStarter* align =
                Starter(modify, "ZYNDrwAlignViewPosLinkRadioStr", "ZYNDrwAlignViewPosLinkRadioHdr")) {
          // The current state is set right after the item is added, so the radio item shows the
          // link as it is at this request.
          SelectRadioEntry(*align, AlignmentEntry(link.GetAlignment()));
          Separator(modify, "ModifyViewLinkPositionningSep");
        }
        if (ZYNCmdStarter* orient =
                Starter(modify, "ZYNDrwOrientViewPosLinkRadioStr", "ZYNDrwOrientViewPosLinkRadioHdr"))
          SelectRadioEntry(*orient, OrientationEntry(link.GetOrient()));
      }
      Starter(positioning, "ZYNDrwReplaceViewPosLinkStr", "ZYNDrwReplaceViewPosLinkHdr");
      Starter(positioning, "DrwUnLink", "DrwUnLink");
    } else if (activation == Link::ActivationOff) {
      Starter(positioning, "DrwLink", "DrwLink");
    }
    // Offered for any existing link, active or not. Links that do not exist have already returned
    // above.
    Starter(positioning, "ZYNDrwDeleteViewPosLinkStr", "ZYNDrwDeleteViewPosLinkHdr");
    Separator(positioning, "ViewPosLinkSep");
  }

  // "<title> (<reference view>)", from the workshop's texts; without a title
  // or a reference name the container keeps its own text.
  static void SetLinkTitle(ZYNCmdContainer& container, Link& link) {
    ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
    if (!frame) return;
    ZYNUnicodeString text =
        ZYNMsgCatalog::BuildMessage(frame->GetCurrentWorkshop(), "DrwViewLinkPositioning.Title", nullptr, 0, "");
    ZYNUnicodeString reference = link.GetReferenceViewName();
    // Both parts are checked before anything is joined, so the container never shows a title with
    // empty parentheses. With "Link" and "Front" the result has the form "Link (Front)".
    if (text.IsNull() || reference.IsNull()) return;
    ZYNUnicodeString title = text + " ";
    title += ZYNMsgCatalog::BuildMessage("ZYNDrwHeader", "LeftParenthesis", nullptr, 0, "");
    title += reference;
    title += ZYNMsgCatalog::BuildMessage("ZYNDrwHeader", "RightParenthesis", nullptr, 0, "");
    container.SetTitle(title, 0);
  }

  static void SelectRadioEntry(const ZYNCmdStarter& starter, int entry) {
    // A starter whose header is missing or of another type is left as it is; the menu then works
    // without a marked entry.
    if (auto* radio = ZYNSysDynamicCast<ZYNRadioHeader>(starter.GetHeader(0))) radio->SetSelectedEntry(entry, 0);
  }

  // Group G, annotations and other objects.
  void AddObjectItems() {
    // kOneObjectRows may have offered the same item for a callout text. In that case Starter()
    // ignores this call.
    if (_s.selectionSize == 1 && _s.calloutCount > 0)
      Starter(_menu, "ZYNDrwCalloutReframeStr", "ZYNDrwCalloutReframeHdr");
    if (_s.geometry2DCount != 0) AddMultiViewMenu(_s.firstGeometry2D);
    if (_s.drawItemCount != 0) {
      // The sub-menu is built from the first draw item alone, even when several are selected.
      AddMultiViewMenu(_s.firstDrawItem);
      Starter(_menu, "ZYNDrwDupGenItemStr", "ZYNDrwDupGenItemHdr", _s.duplicateAvailable);
    }
    if (_s.pathObjectCount != 0) AddMultiViewMenu(_s.firstPathObject);
    if (_s.annotationCount != 0) AddAnnotationItems();
    if (_s.dittoCount != 0) AddRows(_menu, kDittoRows);
    // Called without a count test, unlike its neighbours, because the method compares the area
    // fills with the selection itself.
    AddAreaFillItems();
    if (_s.croppableImageCount == 1 && _s.selectionSize == 1) {
      // Not in the menu's removal list: an earlier request's item goes first.
      _menu->RemoveChild("ZYNDrwPictureCropStr", nullptr);
      Starter(_menu, "ZYNDrwPictureCropStr", "ZYNDrwPictureCropHdr");
    }
    if (_s.bomCount == _s.selectionSize) AddRows(_menu, kBOMRows);
  }

  void AddAnnotationItems() {
    // Something besides dimensions is selected.
    if (_s.dimensionCount + _s.dimSystemCount != _s.annotationCount) {
      Separator(_menu, "ZYNDrwAnnotSep");
      // Coordinate dimensions are counted separately and take no leader. With three annotations,
      // one of them a dimension and two coordinate dimensions, the outer test passes (1 is not 3),
      // but here the sum is 3 and no leader item is added.
      if (_s.coordDimensionCount + _s.dimSystemCount + _s.dimensionCount != _s.annotationCount &&
          _s.leaderAddableCount != 0) {
        Starter(_menu, "DrwLeaderAdd", "DrwLeaderAdd");
        Separator(_menu, "ZYNDrwAddLeaderSep");
      }
      // The container is attempted only when something with leaders is selected. The result is
      // handed on because the separator after the link containers is placed by the orientation
      // step.
      bool positionalKept = _s.withLeadersCount != 0 && AddPositionalLinkItems();
      AddOrientationLinkItems(positionalKept);
      AddRows(_menu, kAnnotationRows);
    }
    if (_s.selectionSize == 1 && _s.gdtCount != 0) Starter(_menu, "DatumLocator", "DatumLocator");
    // Stands outside the block above, so a mixed selection of texts and dimensions gets both sets
    // of items, with the dimension rows last.
    if (_s.dimensionCount != 0 || _s.dimSystemCount != 0) AddRows(_menu, kDimensionRows);
  }

  // True when the container was made and kept.
  bool AddPositionalLinkItems() {
    ZYNCmdContainer* links = Container(_menu, "DrwPositionalLink");
    if (!links) return false;
    if (_s.hasPositionLink) {
      Starter(links, "ZYNDrwAssocPosReplaceStr", "ZYNDrwAssocPosReplaceHdr");
      Starter(links, "DrwPosLinkDelete", "DrwPosLinkDelete");
      Separator(links, "ZYNDrwAssocPosRigidSep");
      // The check mark is set only when the starter was really added and its header is a check
      // header. It is on only if all position links are rigid, so a mixed selection shows it off.
      if (ZYNCmdStarter* rigid = Starter(links, "ZYNDrwCheckAssocPosRigidStr", "ZYNDrwCheckAssocPosRigidHdr"))
        if (auto* check = ZYNSysDynamicCast<ZYNCheckHeader>(rigid->GetHeader(1)))
          check->SetState(_s.allPositionLinksRigid ? 1 : 0, 0);
    } else {
      Starter(links, "DrwPosLinkCreate", "DrwPosLinkCreate");
    }
    return KeepIfItOffersCommands(links);
  }

  void AddOrientationLinkItems(bool positionalKept) {
    ZYNCmdContainer* links = Container(_menu, "DrwOrientationLink");
    if (!links) {
      // Without an orientation container, the separator is still needed to close off the
      // positional one if that was kept.
      if (positionalKept) Separator(_menu, "ZYNDrwAssocSep");
      return;
    }
    if (_s.hasOrientationLink) {
      Starter(links, "ZYNDrwAssocOriReplaceStr", "ZYNDrwAssocOriReplaceHdr");
      Starter(links, "DrwTextOrientDelete", "DrwTextOrientDelete");
    } else {
      Starter(links, "DrwTextOrientCreate", "DrwTextOrientCreate");
    }
    if (KeepIfItOffersCommands(links)) Separator(_menu, "ZYNDrwAssocSep");
  }

  void AddAreaFillItems() {
    const bool isolatable = _s.isolatableAreaFillCount != 0;
    // The replace, modify and operation items work on one area fill and need it selected alone.
    // Three selected area fills get only the isolate item, and it is unavailable if none of them
    // can be isolated.
    if (_s.selectionSize == 1 && _s.areaFillCount == 1) {
      Starter(_menu, "ZYNDrwAreaFillReplaceStr", "ZYNDrwAreaFillReplaceHdr");
      Starter(_menu, "ZYNDrwAreaFillModifStr", "ZYNDrwAreaFillModifHdr");
      if (ZYNCmdContainer* operations = Container(_menu, "ZYNDrwAreaFillOperationTlb"))
        AddRows(operations, kAreaFillOperationRows);
      Starter(_menu, "ZYNDrwIsolateHdr", "DrwIsolate", isolatable);
    } else if (_s.selectionSize != 1 && _s.areaFillCount == _s.selectionSize) {
      Starter(_menu, "ZYNDrwIsolateHdr", "DrwIsolate", isolatable);
    }
  }

  ZYNCmdContainer* _menu;
  // Held by reference, so the summary must outlive this object.
  const Summary& _s;
  // Starts empty for each request and knows nothing of items left in the menu by an earlier one;
  // those have to be removed separately, as AddMultiViewMenu does.
  std::set<std::string> _added;
};

}  // namespace

void ZYNDftAddFrameMenuItems(ZYNCmdContainer* menu, const ZYNDftCtxMenuSummary& summary) {
  if (!menu) {
    ZYNDFT_ITEMS_ASSERT(ZYNQrlKindPointer, "");
    return;
  }
  // A temporary is enough: the object lives for this one call, which keeps both the summary
  // reference and the set of added names limited to a single request.
  FrameMenuItems(menu, summary).Add();
}
