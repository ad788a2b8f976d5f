/*
 * Builds the context sub-menu for a selection of dimensions. GetContextualSubMenu checks the
 * selection against the active working form, then visits the leaf of each path and lets
 * ScanDimension gather counts, flags and modes in one Summary. AddItems turns that Summary into a
 * chain of commands without going back to the dimensions. Check marks and sector icons are not
 * stored in the chain: they are set on command headers found by name, just before the matching
 * item is added. The chain hangs from _root, which the object keeps between calls.
 */
#include "ZYNDrwDimContextualSubMenu.h"

#include <cmath>
#include <iterator>

#include "ZYNCommandHeader.h"
#include "ZYNDbcDimensionToolbox.h"
#include "ZYNDfsPrivateSpecToolbox.h"
#include "ZYNDftEditorToolbox.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNDrwDimServices.h"
#include "ZYNDrwDimSubMenuItems.h"
#include "ZYNDrwDimTypePredicates.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimValue.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIsLengthOrAngleOrRadiusDim.h"
#include "ZYNMathConstant.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSettingRepository.h"

using namespace zyndimmenu;

namespace {
// The null entry marks the end, because the array is handed to the registration without a length.
const char* const kLateTypes[] = {"DrwDimension", "AnnDimension", nullptr};

ZYNBaseUnknown* NewDimContextualSubMenu() { return new ZYNDrwDimContextualSubMenu(); }

// The values are compared with the integers the dimension services return, so they cannot be
// renumbered. Horizontal and vertical are 1 and 2 in both enums, which lets ReadModes move a mode
// from one list to the other without converting it.
enum MeasuringMode { kHorizontal = 1, kVertical = 2, kAutomatic = 3, kTrueDimension = 5 };
enum RepresentationMode {
  kRepHorizontal = 1,
  kRepVertical = 2,
  kLinear = 3,
  kIsometric = 5,
  kParallel = 6,
  kOffset = 7
};

// A mode item: the mode it stands for, its header and its item.
struct ModeItem {
  int mode;
  const char* header;
  const char* item;
};
// The order of the rows is the order of the items in the menu.
const ModeItem kMeasuringItems[] = {
    {kAutomatic, "ZYNDrwDimCheckAutoHdr", "ZYNDrwDimCheckAuto"},
    {kHorizontal, "ZYNDrwDimCheckHorizHdr", "ZYNDrwDimCheckHoriz"},
    {kVertical, "ZYNDrwDimCheckVertHdr", "ZYNDrwDimCheckVert"},
    {kTrueDimension, "ZYNDrwDimCheckTrueDimHdr", "ZYNDrwDimCheckTrueDim"},
};
// Used only in the true-dimension layout; AddRepresentation has item names of its own for the
// other layout.
const ModeItem kRepresentationItems[] = {
    {kOffset, "ZYNDrwDimCheckRepOffsetHdr", "ZYNDrwDimCheckRepOffset"},
    {kParallel, "ZYNDrwDimCheckRepParallelHdr", "ZYNDrwDimCheckRepParallel"},
    {kLinear, "ZYNDrwDimCheckRepLinearHdr", "ZYNDrwDimCheckRepLinear"},
    {kRepHorizontal, "ZYNDrwDimCheckRepHorHdr", "ZYNDrwDimCheckRepHor"},
    {kRepVertical, "ZYNDrwDimCheckRepVertHdr", "ZYNDrwDimCheckRepVert"},
    {kIsometric, "ZYNDrwDimCheckRepIsometricHdr", "ZYNDrwDimCheckRepIsometric"},
};

// The angle-sector items: the two sector modes that check each one and the
// icon part that names it.
struct SectorItem {
  // The values 0 to 7 each occur once in the table, so at most one item is checked: sector mode 6
  // checks the second item alone.
  int modes[2];
  const char* header;
  const char* item;
  const char* iconPart;
};
const SectorItem kSectorItems[] = {
    {{0, 5}, "ZYNDrwDimCheckSector1Hdr", "ZYNDrwDimCheckSector1", "1"},
    {{3, 6}, "ZYNDrwDimCheckSector2Hdr", "ZYNDrwDimCheckSector2", "2"},
    {{2, 7}, "ZYNDrwDimCheckSector3Hdr", "ZYNDrwDimCheckSector3", "3"},
    {{1, 4}, "ZYNDrwDimCheckSector4Hdr", "ZYNDrwDimCheckSector4", "4"},
};
constexpr const char* kComplementaryHeader = "ZYNDrwDimChangeComplementaryHdr";

// Base, then the sector digit or "Basic"/"Complementary", then "Compl" for a
// complementary angle and "Chk" for a checked item; the complementary switch
// takes no suffix.
void SetAngleSectorIcon(const char* headerName, const char* sectorPart, bool checked, bool complementary) {
  ZYNCommandHeader* header = ZYNCommandHeader::GetHeaderFromList(headerName, 0);
  if (!header) return;
  ZYNString middle = complementary ? "Complementary" : "Basic";
  ZYNString firstSuffix = complementary ? "Compl" : "";
  ZYNString secondSuffix = checked ? "Chk" : "";
  // Part "2" of a checked complementary angle gives "S_DrwAngleSector2ComplChk". A null part
  // stands for the complementary switch, which gives "S_DrwAngleSectorComplementary" or
  // "S_DrwAngleSectorBasic".
  if (sectorPart) {
    middle = sectorPart;
  } else {
    firstSuffix = "";
    secondSuffix = "";
  }
  ZYNString icon = ZYNString("S_DrwAngleSector") + middle + firstSuffix + secondSuffix;
  header->SetIconName(ZYNUnicodeString(icon.c_str()), 0);
}

bool Contains(const ZYNRawCollint& modes, int mode) { return modes.Locate(mode) != 0; }

// Only the presence of the variable is tested, not its text.
bool TrueDimensionLayout() { return ZYNGetEnv("ZYN_TDE_LA") != nullptr; }

// Answers 1 when the repository or the attribute cannot be read, so an unreadable setting prevents
// the mode.
int PreventTrueDimension() {
  int prevent = 1;
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository("DraftingOptions");
  if (!repository || repository->ReadAttr("PreventTrueDimension", &prevent, 1) != 1) return 1;
  return prevent;
}

// The creation type of the view that holds the dimension; 1 without a view.
ZYNDrwViewType CreationViewTypeOf(ZYNIDrwDimDimension* dimension) {
  ZYNDrwViewType type = 1;
  ZYNIDrwEltInView_var element(dimension);
  ZYNBaseUnknown_var view;
  if (!element || FAILED(element->GetView(view)) || !view) return type;
  ZYNDfsPrivateSpecToolbox::GetCreationViewType(view.get(), type);
  return type;
}

// A missing value reads as 0, which ScanDimension then treats as an angle that is not
// complementary.
double ValueOf(ZYNIDrwDimDimension& dimension) {
  ZYNBaseUnknown_var object;
  if (FAILED(dimension.GetValue(object))) return 0;
  ZYNIDrwDimValue_var value(object.get());
  return value ? value->GetMeasuredValue() : 0;
}

// What the scan of the selection gathers.
struct Summary {
  int dimensions = 0;
  bool systemSelected = false;
  bool addable = false;
  bool removable = false;
  int diameters = 0;
  int radii = 0;
  // Counts swappable dimensions of every kind. AddItems compares it with the diameter or radius
  // count to learn whether all of them can be swapped.
  int swappable = 0;
  int centred = 0;
  int uncentred = 0;
  // Both mode lists and both current modes describe the first dimension only, and AddItems uses
  // them only when a single dimension was scanned.
  ZYNRawCollint measuringModes;
  ZYNRawCollint representationModes;
  int measuringMode = 0;
  int representationMode = 0;
  bool invertPartial = false;
  int angleSectorCount = 0;
  // Starts at a value that occurs in no row of kSectorItems, so no sector is checked until one has
  // been read.
  int angleSectorMode = -1;
  bool complementary = false;
  int computationCount = 0;
  bool interrupted = false;
  int clipped = 0;
  // 1 when all counted dimensions allow a null dimension, 2 when none does, 0 when they disagree
  // or none was counted.
  int nullState = 0;
  int nullCount = 0;
  bool groupable = false;
};

// The possible modes of the first dimension, as the menu offers them.
void ReadModes(ZYNIDrwDimDimension* dimension, ZYNIDrwDimDimensionMdl& model, Summary& s) {
  if (FAILED(ZYNDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(dimension, s.measuringModes,
                                                                         s.representationModes)))
    return;
  const int type = dimension->GetDimType();
  const bool trueDimension = TrueDimensionLayout();
  const bool projected = !trueDimension && (type == 3 || type == 22);
  if (projected) {
    // Horizontal and vertical are measured, not represented, on these types.
    for (int mode : {kHorizontal, kVertical}) {
      // With measuring modes {3} and representation modes {1, 2, 3}, the lists become {3, 1, 2}
      // and {3}.
      if (!Contains(s.representationModes, mode)) continue;
      s.measuringModes.Append(mode);
      s.representationModes.RemoveValue(mode);
    }
  }
  // View type 8 keeps the mode whatever the setting says; the setting is read only for the other
  // view types.
  if (trueDimension && CreationViewTypeOf(dimension) != 8 && PreventTrueDimension() == 1)
    s.measuringModes.RemoveValue(kTrueDimension);
  // Tested after the lists were adjusted, so directions that were just moved in or a mode that was
  // just removed count here.
  if (s.measuringModes.Size() <= 1) return;
  int measuring = 0, representation = 0;
  ZYNBaseUnknown_var element;
  double angle = 0;
  // The element and the angle are outputs the call requires; only the two modes are used.
  if (SUCCEEDED(model.GetMeasureAndRepModes(measuring, representation, element, angle))) {
    s.measuringMode = measuring;
    s.representationMode = representation;
  }
  // The current modes must follow the moved list entries, or no direction would show as checked.
  // Measuring 3 with representation 1 becomes measuring 1 with representation 3, so the horizontal
  // item gets the mark.
  if (projected && (s.measuringMode == kAutomatic || s.measuringMode == kTrueDimension) &&
      (s.representationMode == kRepHorizontal || s.representationMode == kRepVertical)) {
    s.measuringMode = s.representationMode;
    s.representationMode = kLinear;
  }
}

// Adds one dimension to the summary. Most fields accumulate over the selection, so it must run
// once for each dimension leaf, with the path that leads to it.
void ScanDimension(ZYNPathElement* path, ZYNIDrwDimDimension* dimension, Summary& s) {
  // Incremented before anything else because the test for the first dimension below relies on it.
  ++s.dimensions;
  // One path that allows it is enough, so later paths are no longer asked.
  if (!s.addable) s.addable = ZYNDbcDimensionToolbox::AllowAddToASystem(path) != 0;
  if (!s.removable) s.removable = ZYNDbcDimensionToolbox::AllowRemoveFromASystem(path) != 0;

  ZYNIDrwDimDimensionMdl_var model(dimension);
  // Without a model the kind is taken as 1, so a diameter is still counted below.
  const int valueKind = model ? model->GetValueKind() : 1;
  if (IsDiameterDim(dimension) && valueKind != 0) ++s.diameters;
  if (ZYNDrwDimServices::IsSwapRadDiamPossible(dimension) == S_OK) ++s.swappable;
  if (IsRadiusDim(dimension)) {
    ZYNAnn2DType radiusType = 0;
    ZYNDrwDimServices::GetRadiusDimType(dimension, radiusType);
    // Radius types 4 and 5 and dimension type 23 stay out of the count. A selection holding only
    // these leaves it at 0 and gets no swap item.
    if (radiusType != 4 && radiusType != 5 && dimension->GetDimType() != 23) ++s.radii;
  }

  ZYNBaseUnknown_var lineObject;
  dimension->GetDimensionLine(lineObject);
  ZYNIDrwDimDimensionLine_var line(lineObject.get());
  if (line && IsCtrOneSymbolDim(dimension)) {
    int centring = 0;
    line->GetSymbolCentring(1, centring);
    // The conditional yields the counter itself, not a copy, so the increment lands in the
    // summary. A centring that could not be read stays 0 and counts as uncentred.
    ++(centring == 1 ? s.centred : s.uncentred);
  }

  if (s.dimensions == 1 && model) ReadModes(dimension, *model, s);

  // Overwritten by each dimension; AddItems reads it only when there is exactly one.
  s.invertPartial = ZYNDrwDimServices::IsInvertPartialDimPossible(dimension) == S_OK;

  if (IsLengthOrAngleOrRadiusDim(dimension) == 1) {
    // A dimension without a model has no sector to choose: it is left out of
    // the angle-sector counts rather than read through a null model.
    if (!model) {
      ZYNQRL_ASSERT_NULL_HANDLER();
    } else {
      ++s.angleSectorCount;
      if (valueKind == 0 || valueKind == 6 || model->IsValueForced(0)) s.angleSectorCount = 0;
      const double value = ValueOf(*dimension);
      if (s.angleSectorCount == 1) {
        ZYNDrwDimAngleSector sector = s.angleSectorMode;
        dimension->GetAngleSector(sector);
        s.angleSectorMode = sector;
        // The angle is in radians: a measured value of 4.0 exceeds pi and is complementary, while
        // 1.2 is not. The absolute value makes the sign irrelevant.
        s.complementary = std::fabs(value) > ZYNPI;
      }
      if (model->GetAngleComputation() == 0) ++s.computationCount;
    }
  }

  if (IsInterrupted(*dimension)) s.interrupted = true;
  if (IsClipped(*dimension)) ++s.clipped;

  if (model && dimension->GetDimType() == 0) {
    const bool allowed = model->IsNullDimAllowed() != 0;
    // The first dimension sets the state and a later disagreement drops it to 0, where it stays.
    // Allowed, refused, allowed gives 1, 0, 0, because neither mismatch test matches a state of 0.
    if (s.nullCount == 0)
      s.nullState = allowed ? 1 : 2;
    else if ((s.nullState == 1 && !allowed) || (s.nullState == 2 && allowed))
      s.nullState = 0;
    ++s.nullCount;
  }
}

// Adds the items of a table whose mode is offered, in table order, and checks the one equal to the
// current mode. A current mode of 0 checks none.
void AddModeItems(ZYNCmdAccess** root, const ModeItem* first, const ModeItem* last, const ZYNRawCollint& offered,
                  int current) {
  for (const ModeItem* m = first; m != last; ++m)
    if (Contains(offered, m->mode)) AddCheckItem(root, m->item, m->header, current == m->mode);
}

void AddAngleSector(ZYNCmdAccess** chain, const Summary& s) {
  ZYNCmdAccess* root = ZYNDrwCtxMenuServices::AddContainerTo(chain, "ZYNDrwAngleSector", 0);
  if (!root) return;
  // One sector and one complementary state cannot describe several dimensions, so these items need
  // a single one. The computation item below is added for any number.
  if (s.dimensions == 1 && s.angleSectorCount == 1) {
    for (const SectorItem& sector : kSectorItems) {
      const bool checked = s.angleSectorMode == sector.modes[0] || s.angleSectorMode == sector.modes[1];
      SetCheckState(sector.header, checked);
      SetAngleSectorIcon(sector.header, sector.iconPart, checked, s.complementary);
      AddStarter(&root, sector.item, sector.header);
    }
    ZYNDrwCtxMenuServices::AddSeparatorTo(&root, "SeparatorAngleSector", 0);
    SetAngleSectorIcon(kComplementaryHeader, nullptr, false, s.complementary);
    AddStarter(&root, "ZYNDrwDimCheckComplementaryStr", kComplementaryHeader);
  }
  // Checked as soon as one counted angle has a computation other than 0: three angles with two at
  // 0 check it, three with all at 0 do not.
  AddCheckItem(&root, "ZYNDrwDimCheckComputationStr", "ZYNDrwDimCheckComputationHdr",
               s.angleSectorCount != s.computationCount);
}

void AddRepresentation(ZYNCmdAccess** chain, const Summary& s) {
  ZYNCmdAccess* root = ZYNDrwCtxMenuServices::AddContainerTo(chain, "ZYNDrwDimensionRepresentation", 0);
  if (!root) return;
  const ZYNRawCollint& rep = s.representationModes;
  const bool offset = Contains(rep, kOffset), parallel = Contains(rep, kParallel);
  if (offset) AddCheckItem(&root, "ZYNDrwDimCheckOffset", "ZYNDrwDimCheckOffsetHdr", s.representationMode == kOffset);
  if (parallel)
    AddCheckItem(&root, "ZYNDrwDimCheckParallel", "ZYNDrwDimCheckParallelHdr", s.representationMode == kParallel);
  // Linear is offered only as the alternative to offset or parallel.
  if (offset || parallel) {
    if (Contains(rep, kLinear))
      AddCheckItem(&root, "ZYNDrwDimCheckLinear", "ZYNDrwDimCheckLinearHdr", s.representationMode == kLinear);
    // Offset and parallel dimensions are not measured along a direction.
    if ((offset && s.representationMode == kOffset) || (parallel && s.representationMode == kParallel)) return;
    ZYNDrwCtxMenuServices::AddSeparatorTo(&root, "SeparatorAngleSector", 0);
  }
  AddModeItems(&root, std::begin(kMeasuringItems), std::end(kMeasuringItems), s.measuringModes, s.measuringMode);
}

// The order of the calls is the order of the menu. The selected argument is the size of the whole
// selection, including elements that are not dimensions.
void AddItems(ZYNCmdAccess** chain, const Summary& s, int selected) {
  // Offered only when one kind is present and all of it can be swapped. Two swappable diameters
  // get the swap to radius; adding a radius to them removes both swap items.
  if (s.diameters != 0 && s.radii == 0 && s.diameters == s.swappable)
    AddStarter(chain, "ZYNDrwDimSwapToRadHdr", "ZYNDrwDimSwapToRadHdr");
  else if (s.diameters == 0 && s.radii != 0 && s.radii == s.swappable)
    AddStarter(chain, "ZYNDrwDimSwapToDiaHdr", "ZYNDrwDimSwapToDiaHdr");
  ZYNDrwCtxMenuServices::AddSeparatorTo(chain, "Separator", 0);

  if (!s.systemSelected && s.angleSectorCount > 0) AddAngleSector(chain, s);

  const bool trueDimension = TrueDimensionLayout();
  const bool one = s.dimensions == 1;
  // Two representation modes alone do not open this container, while the true-dimension layout
  // below opens its own from two modes on.
  if (!trueDimension && one && (s.measuringModes.Size() > 1 || s.representationModes.Size() > 2))
    AddRepresentation(chain, s);
  if (trueDimension && one && s.invertPartial)
    AddStarter(chain, "ZYNDrwDimInvertPartialLengthStr", "ZYNDrwDimInvertPartialLengthHdr");
  if (trueDimension && one) {
    if (s.measuringModes.Size() > 1) {
      // The items are added through the container's pointer rather than the main chain, which
      // places them inside the container.
      if (ZYNCmdAccess* root = ZYNDrwCtxMenuServices::AddContainerTo(chain, "ZYNDrwMeasureMode", 0))
        AddModeItems(&root, std::begin(kMeasuringItems), std::end(kMeasuringItems), s.measuringModes, s.measuringMode);
    }
    if (s.representationModes.Size() > 1) {
      if (ZYNCmdAccess* root = ZYNDrwCtxMenuServices::AddContainerTo(chain, "ZYNDrwRepresentationMode", 0))
        AddModeItems(&root, std::begin(kRepresentationItems), std::end(kRepresentationItems), s.representationModes,
                     s.representationMode);
    }
  }

  AddInterruptionAndClipping(chain, s.interrupted, s.clipped != 0);

  // Needs all symbols in the same state: three centred give a checked item, three uncentred an
  // unchecked one, and two against one give none.
  if ((s.centred != 0) != (s.uncentred != 0))
    AddCheckItem(chain, "ZYNDrwDimCheckToCenterHdr", "ZYNDrwDimCheckToCenterHdr", s.centred != 0);

  ZYNDrwCtxMenuServices::AddSeparatorTo(chain, "ZYNDrwRerouteSep", 0);
  AddStarter(chain, "ZYNDrwRerouteStr", "ZYNDrwRerootDimHdr");

  // The add and remove answers come from dimensions alone, so any other selected element hides
  // those two items. Grouping was asked for the whole selection and is not bound by this.
  const bool onlyDimensions = s.dimensions == selected;
  if (s.groupable || (onlyDimensions && (s.addable || s.removable))) {
    ZYNDrwCtxMenuServices::AddSeparatorTo(chain, "ZYNDrwDimSubMnuSep", 0);
    if (s.groupable) AddStarter(chain, "ZYNDrwGroupDimStr", "ZYNDrwGroupDimHdr");
    if (onlyDimensions && s.addable) AddStarter(chain, "ZYNDrwRegroupDimStr", "ZYNDrwRegroupDimHdr");
    if (onlyDimensions && s.removable) AddStarter(chain, "ZYNDrwUngroupDimStr", "ZYNDrwUngroupDimHdr");
  }

  // Every selected element must be a dimension of type 0, and all must agree: with three selected
  // and two counted, the item is left out.
  if (s.nullCount == selected && (s.nullState == 1 || s.nullState == 2)) {
    ZYNDrwCtxMenuServices::AddSeparatorTo(chain, "ZYNDrwAllowNullDimSep", 0);
    AddCheckItem(chain, "ZYNDrwCheckAllowNullDimStr", "ZYNDrwCheckAllowNullDimHdr", s.nullState == 1);
  }
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNDrwDimContextualSubMenu, ZYNMetaKind_CodeExtension, ZYNExtIContextualSubMenu::MetaObject(),
                    "DrwDimension", "Quarlin")

ZYNBaseUnknown* CreateTIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu(ZYNBaseUnknown* implementation) {
  return TIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNDrwDimContextualSubMenu) {
  ZYNQrlRegisterExtension(ZYNDrwDimContextualSubMenu::MetaObject(), IID_ZYNIContextualSubMenu, &NewDimContextualSubMenu,
                          kLateTypes, &CreateTIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu);
}

ZYNDrwDimContextualSubMenu::ZYNDrwDimContextualSubMenu() = default;

// Releases the chain, so a menu returned earlier must not be used after the object is gone.
ZYNDrwDimContextualSubMenu::~ZYNDrwDimContextualSubMenu() { ZYNDrwCtxMenuServices::CleanCmdAccess(&_root); }

// Returns null when there is no editor, selection or working form, or when a path lies outside
// that form. The returned chain stays with this object and lasts until the next call or the
// destructor.
ZYNCmdAccess* ZYNDrwDimContextualSubMenu::GetContextualSubMenu() {
  // Cleared before the early returns, so a refused selection does not keep the items of the
  // previous one.
  ZYNDrwCtxMenuServices::CleanCmdAccess(&_root);

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return nullptr;
  const int size = selection->GetSize();
  if (size < 1) return nullptr;

  ZYNBaseUnknown_var form;
  {
    // Starts as null because the result of the call is not tested: if nothing is delivered, the
    // form stays empty and the check below returns.
    ZYNBaseUnknown* raw = nullptr;
    ZYNDftEditorToolbox::GetActiveWorkingForm(IID_ZYNBaseUnknown, reinterpret_cast<void**>(&raw));
    form.Attach(raw);
  }
  if (!form) return nullptr;
  // A path of another document or working form gets no sub-menu from here.
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    // This pass runs to its end before the scan starts, so a single foreign path stops the menu
    // before any dimension is examined. Elements that are not paths are passed over here and
    // reported in the scan.
    if (path && !path->FindElement(form.get())) return nullptr;
  }

  Summary s;
  ZYNVar<ZYNSO> set;
  set.Attach(new ZYNSO());
  for (int i = 1; i <= size; ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      // The skipped element still counts in size, which keeps the items that need a pure dimension
      // selection away.
      continue;
    }
    // Added before the leaf is examined, so the grouping question covers paths that do not lead to
    // a dimension too.
    set->AddElement(path, 1);
    // Puts the path's cursor at the leaf, so the next call returns the leaf itself and not an
    // element above it.
    path->InitToLeafElement();
    ZYNBaseUnknown* leaf = path->NextFatherElement();
    if (ZYNIDrwDimSystem_var(leaf)) s.systemSelected = true;
    ZYNIDrwDimDimension_var dimension(leaf);
    if (!dimension) continue;
    ScanDimension(path, dimension.get(), s);
  }
  // Grouping needs at least two elements, so a single one is not asked about.
  if (size > 1) s.groupable = ZYNDbcDimensionToolbox::AllowToGroup(set.get()) != 0;
  set = nullptr;

  AddItems(&_root, s, size);
  return _root;
}
