/*
 * Reads the grid settings of several views into one page record, and writes an edited record back
 * to the views. Reading takes the first view with readable values as the reference, compares the
 * later ones with it and marks each group defined or mixed. Writing touches a view only for
 * defined groups whose value differs from what its grid shows. In both directions a grid without
 * its own properties is represented by the user's options, read once per call. Views and paths are
 * parallel lists, and a view that owns no grid is passed over.
 */
#include "ZYN2DLVisualizationEdit.h"

#include "ZYNDrwStdServices.h"
#include "ZYNI2DLSection.h"
#include "ZYNI2DLView.h"
#include "ZYNI2DLViewInSection.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIGSM3DFurtiveGrid.h"
#include "ZYNIGSMWorkingSupport.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"
#include "ZYNQrlViewTools.h"

namespace {

// These are compared as whole values, not as bits. Visibility takes kShown or kNotOffered; a
// group's state takes kDefined, kMixed or kReadOnly, and the support's also kNotOffered. Only a
// group in state kDefined is written back.
constexpr int kShown = 2;
constexpr int kNotOffered = 4;
constexpr int kDefined = 8;
constexpr int kReadOnly = 16;
constexpr int kMixed = 32;

// What the cartesian test answers for a grid on a support of another kind.
constexpr HRESULT kNotCartesian = S_FALSE;

// The values of one grid that the page shows, from the grid itself or from
// the user's grid options.
struct GridValues {
  bool top = false, bottom = false, left = false, right = false;
  bool autoSize = false;
  int labelReference = 0;
  double overrun = 0;
  double fontSize = 0;
  ZYNUnicodeString fontName;
};

// The user's grid options, read at most once per call.
class GridOptions {
 public:
  // The flag is set before the read, so a failed read is not tried again. Only the first caller's
  // owner is used; later owners get the same values.
  const GridValues& Get(const ZYNIDibBansenOwner_var& owner) {
    if (!_read) {
      _read = true;
      // A failed read leaves the outputs as they are: zeros.
      int display = 0, top = 0, bottom = 0, left = 0, right = 0, reference = 0, autoSize = 0;
      ZYNQrlViewTools::Get3DGridToolsOptionsValues(owner, display, top, bottom, left, right, reference, autoSize,
                                                   _values.fontSize, _values.overrun, _values.fontName);
      _values.top = top != 0;
      _values.bottom = bottom != 0;
      _values.left = left != 0;
      _values.right = right != 0;
      _values.labelReference = reference;
      _values.autoSize = autoSize != 0;
    }
    return _values;
  }

 private:
  bool _read = false;
  GridValues _values;
};

bool IsLayoutView(ZYNBaseUnknown* view) {
  return ZYNI2DLSection_var(view) || ZYNI2DLViewInSection_var(view) || ZYNI2DLView_var(view);
}

bool SameObject(const ZYNBaseUnknown_var& a, const ZYNBaseUnknown_var& b) {
  // Two null handles count as the same object and one null as different; the test also keeps
  // IsEqual from being called through a null handle.
  if (!a || !b) return !a && !b;
  return a->IsEqual(b.get()) == 1;
}

// The grid's own values; false, after the report, when one cannot be read.
bool ReadOwnValues(const ZYNBaseUnknown_var& view, ZYNIDibBansenProperties* properties, GridValues& out) {
  // When a later read fails, `out` is already partly filled, so callers must drop it on false.
  out.top = ZYNQrlViewTools::IsTop3DGridLabelDisplayed(view) != 0;
  out.bottom = ZYNQrlViewTools::IsBottom3DGridLabelDisplayed(view) != 0;
  out.left = ZYNQrlViewTools::IsLeft3DGridLabelDisplayed(view) != 0;
  out.right = ZYNQrlViewTools::IsRight3DGridLabelDisplayed(view) != 0;
  out.labelReference = ZYNQrlViewTools::Get3DGridLabelPosReference(view);
  unsigned char automatic = 0;
  if (FAILED(properties->GetOverrun(out.overrun)) || FAILED(properties->GetAutomaticSize(automatic)) ||
      FAILED(properties->GetFontName(out.fontName)) || FAILED(properties->GetFontSize(out.fontSize))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  out.autoSize = automatic != 0;
  return true;
}

// The supports offered for the views, as three lists of one count.
bool OfferedSupports(const ZYNListValZYNBaseUnknown_var& paths, ZYNListValZYNUnicodeString& names,
                     ZYNListValZYNBaseUnknown_var& objects, ZYNListValZYNString& icons) {
  // Callers use one index across the lists, names[j] beside objects[j], so unequal counts are
  // treated like a failed call.
  if (FAILED(ZYNQrlViewTools::GetNamesOfWOS(paths, names, objects, icons)) || names.Size() != objects.Size() ||
      names.Size() != icons.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  return true;
}

// A grid sized by hand needs an extent: it takes the view's default one when
// it has none. False, after the report, when the path is no path.
bool GiveDefaultSizeIfNone(ZYNIDibBansenProperties* properties, ZYNBaseUnknown* pathEntry) {
  ZYNMathPoint2D corner1(0, 0), corner2(0, 0);
  // Only S_FALSE means that there is no extent. The corners serve just to make the call, and an
  // extent that exists is left as it is.
  if (properties->GetExplicitSize(corner1, corner2) != S_FALSE) return true;
  auto* path = ZYNSysDynamicCast<ZYNPathElement>(pathEntry);
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  ZYNQrlViewTools::Initialize3DGridSizeWithDefaultValue(ZYNBaseUnknown_var(properties), *path);
  return true;
}

// Puts the grid on `support`, keeping whether it is shown.
HRESULT MoveGrid(ZYNIDibBansenOwner* owner, const ZYNBaseUnknown_var& support) {
  // The display flag must be read before the move to be put back after it. If putting it back
  // fails, that is reported, but the move still counts because the support has changed.
  const bool shown = owner->GetGridDisplay();
  HRESULT moved = owner->SetWorkingSupport(support);
  if (FAILED(moved)) return moved;
  if (FAILED(owner->SetGridDisplay(shown))) ZYNQRL_ASSERT_FALSE();
  return moved;
}

// Which groups of the record are defined and differ from the grid's values.
struct Changes {
  // ChangesOf fills these by position, not by name. A new group has to take the same place in
  // both, and be added to Any, or flags would silently shift to other groups.
  bool top, bottom, left, right, autoSize, fontName, labelReference, overrun, fontSize;
  bool Any() const {
    return top || bottom || left || right || autoSize || fontName || labelReference || overrun || fontSize;
  }
};

Changes ChangesOf(const ZYN2DLVisualizationValues& v, const GridValues& current) {
  // A group that is mixed or read-only gives false whatever its value field holds. For instance,
  // an overrun of 5 in state kDefined against a current 8 is a change; against 5, or in state
  // kMixed, it is not. Numbers are compared exactly.
  return {v._gridLabelTopState == kDefined && v._gridLabelTop != current.top,
          v._gridLabelBottomState == kDefined && v._gridLabelBottom != current.bottom,
          v._gridLabelLeftState == kDefined && v._gridLabelLeft != current.left,
          v._gridLabelRightState == kDefined && v._gridLabelRight != current.right,
          v._gridAutoSizeState == kDefined && v._gridAutoSize != current.autoSize,
          v._gridFontNameState == kDefined && v._gridFontName != current.fontName,
          v._gridLabelReferenceState == kDefined && v._gridLabelReference != current.labelReference,
          v._gridOverrunState == kDefined && v._gridOverrun != current.overrun,
          v._gridFontSizeState == kDefined && v._gridFontSize != current.fontSize};
}

// Gives the grid these overrun, size mode and font as its own; false, after
// the report, when one of them cannot be written.
bool WriteOverrunSizeAndFont(ZYNIDibBansenProperties* properties, ZYNBaseUnknown* pathEntry, const GridValues& g) {
  // Stops at the first failure and does not undo the writes before it.
  if (FAILED(properties->SetOverrun(g.overrun)) || FAILED(properties->SetAutomaticSize(g.autoSize ? 1 : 0))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  if (!g.autoSize && !GiveDefaultSizeIfNone(properties, pathEntry)) return false;
  if (FAILED(properties->SetFontName(g.fontName)) || FAILED(properties->SetFontSize(g.fontSize))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  return true;
}

// The working support chosen on the page, for one view.
void ApplySupport(const ZYNBaseUnknown_var& view, ZYNIDibBansenOwner* owner, const ZYNBaseUnknown_var& target,
                  bool& modified, bool& stop) {
  // The support held before any move; while it is null, no candidate counts as the current one.
  ZYNBaseUnknown_var current;
  owner->GetWorkingSupport(current, 1);
  // A target that is no working support ends the whole view, not only its support: `stop` makes
  // the caller skip the remaining groups too.
  ZYNIGSMWorkingSupport_var support = ZYNQRL_QUERY(ZYNIGSMWorkingSupport, target.get());
  if (!support) {
    stop = true;
    return;
  }
  if (ZYNIGSM3DFurtiveGrid_var grid = target.get()) {
    // A 3D grid: the view takes the plane of it that suits it.
    for (int k = 1; k <= 3; ++k) {
      ZYNBaseUnknown_var candidate;
      if (FAILED(grid->GetPlane(candidate, k))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      if (!candidate) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      // A plane the grid already lies on needs no move and does not mark the view as modified. A
      // plane that fails is reported and skipped, and `stop` stays false, so the other groups are
      // still applied.
      if (SameObject(candidate, current)) continue;
      if (!ZYNQrlViewTools::IsWOSCompatibleWithView(view, candidate)) continue;
      if (FAILED(MoveGrid(owner, candidate))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      modified = true;
    }
    return;
  }
  // A view that cannot take the support keeps its own, without a report, and still receives the
  // other groups. Only a failed move stops the view.
  if (SameObject(target, current) || !ZYNQrlViewTools::IsWOSCompatibleWithView(view, target)) return;
  if (FAILED(MoveGrid(owner, target))) {
    ZYNQRL_ASSERT_FALSE();
    stop = true;
    return;
  }
  modified = true;
}

// Writes the record to one view's grid; gives whether the grid changed, so
// that it is refreshed even when a write fails after others.
bool ApplyToView(const ZYNBaseUnknown_var& view, ZYNBaseUnknown* pathEntry, ZYNIDibBansenOwner* owner,
                 const ZYNBaseUnknown_var& target, const ZYN2DLVisualizationValues& values, GridOptions& options) {
  bool modified = false;
  // Display comes first because it applies to a grid on any kind of support, while everything
  // below the cartesian test does not.
  if (values._gridDisplayState == kDefined && owner->GetGridDisplay() != values._gridDisplay) {
    if (FAILED(owner->SetGridDisplay(values._gridDisplay))) {
      ZYNQRL_ASSERT_FALSE();
      return modified;
    }
    modified = true;
  }
  // A grid on a support that is not cartesian has only its display.
  if (ZYNQrlCmdAvailabilityToolbox::IsWOSCartesian(ZYNIDibBansenOwner_var(owner)) == kNotCartesian) return modified;

  // The target is null unless the support group is defined, so a mixed or read-only support leaves
  // each view where it is.
  if (values._gridSupportState == kDefined && target) {
    bool stop = false;
    ApplySupport(view, owner, target, modified, stop);
    if (stop) return modified;
  }

  ZYNIDibBansenProperties_var properties = ZYNQRL_QUERY(ZYNIDibBansenProperties, view.get());
  if (!properties) return modified;
  // This must be read before the writes below, which give the grid properties of its own.
  const bool own = owner->HasOwnGridProperties() != 0;
  GridValues current;
  if (own) {
    if (!ReadOwnValues(view, properties, current)) return modified;
  } else {
    current = options.Get(ZYNIDibBansenOwner_var(owner));
  }
  // The comparison is made once, against what the grid shows now. It stays valid after the options
  // are copied in, because the grid then holds those same values.
  const Changes changes = ChangesOf(values, current);

  if (!own && changes.Any()) {
    // The grid follows the user's options: it first takes them as its own,
    // so that what the page does not change stays as shown.
    const bool shown = owner->GetGridDisplay();
    // Say the options give overrun 10 and font size 3.5, and the page sets only the overrun, to
    // 20. The grid first receives 10 and 3.5 as its own, then the overrun step below writes 20,
    // and the font size remains 3.5.
    ZYNQrlViewTools::SetTop3DGridLabel(view, current.top);
    ZYNQrlViewTools::SetBottom3DGridLabel(view, current.bottom);
    ZYNQrlViewTools::SetLeft3DGridLabel(view, current.left);
    ZYNQrlViewTools::SetRight3DGridLabel(view, current.right);
    ZYNQrlViewTools::Set3DGridLabelPosReference(view, current.labelReference);
    // Set before the writes that can fail, since the labels have already been written and the grid
    // needs its refresh even on an early return.
    modified = true;
    if (!WriteOverrunSizeAndFont(properties, pathEntry, current)) return modified;
    // The page's display choice was applied at the top, so `shown` already includes it.
    if (FAILED(owner->SetGridDisplay(shown))) ZYNQRL_ASSERT_FALSE();
  }

  if (changes.top) ZYNQrlViewTools::SetTop3DGridLabel(view, values._gridLabelTop);
  if (changes.bottom) ZYNQrlViewTools::SetBottom3DGridLabel(view, values._gridLabelBottom);
  if (changes.left) ZYNQrlViewTools::SetLeft3DGridLabel(view, values._gridLabelLeft);
  if (changes.right) ZYNQrlViewTools::SetRight3DGridLabel(view, values._gridLabelRight);
  if (changes.labelReference) ZYNQrlViewTools::Set3DGridLabelPosReference(view, values._gridLabelReference);
  if (changes.top || changes.bottom || changes.left || changes.right || changes.labelReference) modified = true;
  // From here on a failed write ends the work on this view, and `modified` still tells the caller
  // about the writes that came before it.
  if (changes.overrun) {
    if (FAILED(properties->SetOverrun(values._gridOverrun))) {
      ZYNQRL_ASSERT_FALSE();
      return modified;
    }
    modified = true;
  }
  if (changes.autoSize) {
    if (FAILED(properties->SetAutomaticSize(values._gridAutoSize ? 1 : 0))) {
      ZYNQRL_ASSERT_FALSE();
      return modified;
    }
    // Set before the extent is looked at: the size mode has changed even if the default extent
    // cannot be given.
    modified = true;
    if (!values._gridAutoSize && !GiveDefaultSizeIfNone(properties, pathEntry)) return modified;
  }
  if (changes.fontName) {
    if (FAILED(properties->SetFontName(values._gridFontName))) {
      ZYNQRL_ASSERT_FALSE();
      return modified;
    }
    modified = true;
  }
  if (changes.fontSize) {
    if (FAILED(properties->SetFontSize(values._gridFontSize))) {
      ZYNQRL_ASSERT_FALSE();
      return modified;
    }
    modified = true;
  }
  return modified;
}

}  // namespace

// The standard font lists are filled before anything can fail. Different list counts, or supports
// that cannot be listed, give E_UNEXPECTED; a single view that cannot be read is only left out of
// the comparison.
HRESULT ReadGridValues(const ZYNListValZYNBaseUnknown_var& views, const ZYNListValZYNBaseUnknown_var& paths,
                       ZYN2DLVisualizationValues& values) {
  values._fontNames = ZYNDrwStdServices::GetStdFontNameList();
  values._fontSizes = ZYNDrwStdServices::GetStdFontSizeList();
  if (views.Size() != paths.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  struct {
    // Everything starts as agreeing, so one view alone gives defined groups. A flag that has
    // dropped to false stays false for the rest of the loop.
    bool display = true, top = true, bottom = true, left = true, right = true, autoSize = true;
    bool labelReference = true, overrun = true, fontName = true, fontSize = true, support = true;
  } agree;
  bool noLayout = true;  // while no view is a 2D-layout one
  bool anySupport = false;
  bool counted = false;
  GridOptions options;
  GridValues reference;
  bool referenceDisplay = false;
  ZYNBaseUnknown_var referenceSupport, referenceSupportPath;

  for (int i = 1; i <= views.Size(); ++i) {
    const ZYNBaseUnknown_var& view = views[i];
    ZYNIDibBansenOwner_var owner(view.get());
    if (!owner) continue;
    const bool layout = IsLayoutView(view.get());
    // Noted before the steps that may skip the view, so a layout view whose values cannot be read
    // still makes the page offer supports.
    if (layout) noLayout = false;

    ZYNBaseUnknown_var support, supportPath;
    // A failed query counts as having no support.
    if (FAILED(owner->GetWorkingSupport(support, 1))) support = nullptr;
    if (support) {
      anySupport = true;
      if (layout) {
        auto* path = ZYNSysDynamicCast<ZYNPathElement>(paths[i].get());
        if (!path) {
          ZYNQRL_ASSERT_POINTER();
          continue;
        }
        // For a plane of a 3D grid, the grid; for a standalone support none.
        ZYNListValZYNBaseUnknown_var supports, grids;
        if (FAILED(ZYNQrlViewTools::GetAllWOSFromView(path, supports, grids)) || supports.Size() != grids.Size()) {
          ZYNQRL_ASSERT_FALSE();
          continue;
        }
        // Both lists share one index: the entry beside the matching support is its 3D grid.
        // Without a match the path stays null.
        for (int j = 1; j <= supports.Size(); ++j) {
          if (SameObject(supports[j], support)) {
            supportPath = grids[j];
            break;
          }
        }
      }
    }

    const bool display = owner->GetGridDisplay();
    ZYNIDibBansenProperties_var properties = ZYNQRL_QUERY(ZYNIDibBansenProperties, view.get());
    if (!properties) continue;
    GridValues current;
    if (owner->HasOwnGridProperties()) {
      if (!ReadOwnValues(view, properties, current)) continue;
    } else {
      current = options.Get(owner);
    }

    // The reference is the first view to get this far, not necessarily views[1]. With overruns 5,
    // 5 and 8, the second view agrees and the third makes the overrun mixed.
    if (!counted) {
      counted = true;
      reference = current;
      referenceDisplay = display;
      referenceSupport = support;
      // Null for a standalone support or a view outside a 2D layout; such views agree on the
      // support only when it is the same object.
      referenceSupportPath = supportPath;
    } else {
      agree.display = agree.display && display == referenceDisplay;
      agree.top = agree.top && current.top == reference.top;
      agree.bottom = agree.bottom && current.bottom == reference.bottom;
      agree.left = agree.left && current.left == reference.left;
      agree.right = agree.right && current.right == reference.right;
      agree.autoSize = agree.autoSize && current.autoSize == reference.autoSize;
      agree.labelReference = agree.labelReference && current.labelReference == reference.labelReference;
      agree.overrun = agree.overrun && current.overrun == reference.overrun;
      agree.fontName = agree.fontName && current.fontName == reference.fontName;
      agree.fontSize = agree.fontSize && current.fontSize == reference.fontSize;
      // Two planes of one 3D grid agree: the grid is what the page offers.
      if (!SameObject(support, referenceSupport) &&
          (!referenceSupportPath || !supportPath || referenceSupportPath->IsEqual(supportPath.get()) != 1))
        agree.support = false;
    }
    // One such view is enough to enable the options, and nothing here turns them off again.
    if (ZYNQrlCmdAvailabilityToolbox::IsWOSCartesian(owner) != kNotCartesian) values._gridOptionsEnabled = true;
  }
  // With no view to compare, the states and values stay as the caller passed them.
  if (!counted) return S_OK;

  ZYNListValZYNUnicodeString names;
  ZYNListValZYNBaseUnknown_var objects;
  ZYNListValZYNString icons;
  // Without a layout view no supports are listed: `objects` stays empty and the name search below
  // finds nothing.
  if (noLayout) {
    values._gridVisibility = anySupport ? kShown : kNotOffered;
  } else {
    if (!OfferedSupports(paths, names, objects, icons)) return E_UNEXPECTED;
    values._gridVisibility = names.Size() > 0 ? kShown : kNotOffered;
    values._gridSupportNames.Append(names);
    values._gridSupportIcons.Append(icons);
  }

  values._gridDisplayState = agree.display ? kDefined : kMixed;
  // A mixed group leaves its value field untouched, here and for the groups below, so the state
  // must be checked before the value is used.
  if (agree.display) values._gridDisplay = referenceDisplay;

  if (agree.support && referenceSupport) {
    // An offered entry matches as the support itself or as the 3D grid that holds it. If two shown
    // layout views lie on planes 1 and 2 of one grid, the page gets that grid's name and the state
    // kDefined.
    for (int j = 1; j <= objects.Size(); ++j) {
      if (referenceSupport->IsEqual(objects[j].get()) == 1 ||
          (referenceSupportPath && referenceSupportPath->IsEqual(objects[j].get()) == 1)) {
        values._gridSupportName = names[j];
        break;
      }
    }
  }
  // The support can be chosen only when all compared views show their grid and the reference has a
  // support. One shown and one hidden grid make the display mixed, and the support becomes
  // read-only.
  if (noLayout)
    values._gridSupportState = kNotOffered;
  else if (agree.display && values._gridDisplay && referenceSupport)
    values._gridSupportState = agree.support ? kDefined : kMixed;
  else
    values._gridSupportState = kReadOnly;

  auto flag = [](bool agrees, bool value, int& state, bool& field) {
    state = agrees ? kDefined : kMixed;
    if (agrees) field = value;
  };
  flag(agree.top, reference.top, values._gridLabelTopState, values._gridLabelTop);
  flag(agree.bottom, reference.bottom, values._gridLabelBottomState, values._gridLabelBottom);
  flag(agree.left, reference.left, values._gridLabelLeftState, values._gridLabelLeft);
  flag(agree.right, reference.right, values._gridLabelRightState, values._gridLabelRight);
  flag(agree.autoSize, reference.autoSize, values._gridAutoSizeState, values._gridAutoSize);

  // Outside a layout the first view's reference is given even when the views differ; being
  // read-only, it is not written back.
  if (noLayout) {
    values._gridLabelReferenceState = kReadOnly;
    values._gridLabelReference = reference.labelReference;
  } else {
    values._gridLabelReferenceState = agree.labelReference ? kDefined : kMixed;
    if (agree.labelReference) values._gridLabelReference = reference.labelReference;
  }

  values._gridOverrunState = agree.overrun ? kDefined : kMixed;
  if (agree.overrun) values._gridOverrun = reference.overrun;

  values._gridFontNameState = agree.fontName ? kDefined : kMixed;
  if (agree.fontName) {
    // A font missing from the standard list is added at the end so that the page can offer the
    // current value; an empty name is not added.
    values._gridFontName = reference.fontName;
    if (reference.fontName.GetLengthInChar() > 0 && values._fontNames.Locate(reference.fontName) == 0)
      values._fontNames.Append(reference.fontName);
  }
  values._gridFontSizeState = agree.fontSize ? kDefined : kMixed;
  if (agree.fontSize) {
    values._gridFontSize = reference.fontSize;
    // The size is treated the same way: one that the list lacks goes to its end, without sorting.
    if (values._fontSizes.Locate(reference.fontSize) == 0) values._fontSizes.Append(reference.fontSize);
  }
  return S_OK;
}

// Failures in single views are reported but do not change the S_OK answer. E_UNEXPECTED is given
// only before the first view is touched, so no view has been written then.
HRESULT ApplyGridValues(const ZYNListValZYNBaseUnknown_var& views, const ZYNListValZYNBaseUnknown_var& paths,
                        const ZYN2DLVisualizationValues& values) {
  if (values._gridVisibility == kNotOffered) return S_OK;
  if (views.Size() != paths.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var target;
  // The record knows the support only by name, so the offered supports are listed again to find
  // its object.
  if (values._gridSupportState == kDefined) {
    ZYNListValZYNUnicodeString names;
    ZYNListValZYNBaseUnknown_var objects;
    ZYNListValZYNString icons;
    if (FAILED(ZYNQrlViewTools::GetNamesOfWOS(paths, names, objects, icons))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // The first of equal names.
    const int position = names.Locate(values._gridSupportName);
    // A name no longer offered gives position 0. The upper bound is needed because the counts of
    // the lists are not compared here.
    if (position < 1 || position > objects.Size()) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    target = objects[position];
  }

  // One object serves all views, so each grid that follows the options is compared with the same
  // values.
  GridOptions options;
  for (int i = 1; i <= views.Size(); ++i) {
    const ZYNBaseUnknown_var& view = views[i];
    ZYNIDibBansenOwner_var owner(view.get());
    if (!owner) continue;
    // Only a view whose grid changed is refreshed, and a failed refresh does not keep the later
    // views from being written.
    if (ApplyToView(view, paths[i].get(), owner, target, values, options) && FAILED(owner->RefreshGrid()))
      ZYNQRL_ASSERT_FALSE();
  }
  return S_OK;
}
