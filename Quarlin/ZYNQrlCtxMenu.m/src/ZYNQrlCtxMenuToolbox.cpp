/*
 * Fills the contextual menu of selected views with commands for 3D grids, clipping and
 * visualization filters. One entry point picks a method by container ID; each working method turns
 * the container into a command root, walks the selected paths once to count states, then adds
 * items that depend on those counts. Counts and the editability answer are local to a call, so
 * nothing is carried from one menu to the next. S_FALSE means that no selected object was
 * concerned, and nothing is added then. Items are greyed rather than left out when an object is
 * not editable.
 */
#include "ZYNQrlCtxMenuToolbox.h"

#include "ZYNAfrGetHelpResource.h"
#include "ZYNCheckHeader.h"
#include "ZYNDbcViewEditability.h"
#include "ZYNDialog.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNI2DLBckgndVisuGet.h"
#include "ZYNI2DLClipping.h"
#include "ZYNI2DLViewVisuFilter.h"
#include "ZYNI2DLVisuFilters.h"
#include "ZYNIAlias.h"
#include "ZYNIDib3DBoxClipping.h"
#include "ZYNIDib3DClipping.h"
#include "ZYNIDibBansenOwner.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIIcon.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCmdAvailabilityToolbox.h"

namespace {

// The container as the root of its chain, or null (after the assertion) when
// it is no command container.
ZYNCmdAccess* RootOf(ZYNCmdContainer* container) {
  ZYNCmdContainer* checked = container ? ZYNSysDynamicCast<ZYNCmdContainer>(container) : nullptr;
  ZYNCmdAccess* root = checked ? ZYNSysDynamicCast<ZYNCmdAccess>(checked) : nullptr;
  if (!root) ZYNQRL_ASSERT_POINTER();
  return root;
}

// The entry as a path, or null (after the assertion) when it is none.
ZYNPathElement* PathAt(const ZYNListValZYNBaseUnknown_var& objects, int position) {
  ZYNBaseUnknown* entry = objects[position].get();
  ZYNPathElement* path = entry ? ZYNSysDynamicCast<ZYNPathElement>(entry) : nullptr;
  if (!path) ZYNQRL_ASSERT_POINTER();
  return path;
}

// Asks the editability rule until one object is not editable.
class Editability {
 public:
  // Once one path is refused, _all stays false and later paths are not asked. A result other than
  // S_OK counts as a refusal. With no path asked the answer is true, so callers return on a zero
  // count before they use it.
  void Ask(ZYNPathElement* path) {
    if (_all) _all = ZYNDbcViewEditability::IsEditable(path) == S_OK;
  }
  bool All() const { return _all; }

 private:
  bool _all = true;
};

// The root is handed on by address, so each item is added through the pointer that the previous
// call left.
ZYNCmdStarter* AddItem(ZYNCmdAccess*& root, const char* item, const char* header, bool available) {
  return ZYNDrwCtxMenuServices::AddStarterTo(&root, item, header, available ? 1 : 0, 0);
}

template <class Itf>
ZYNVar<Itf> SearchPath(ZYNPathElement& path, const IID& iid) {
  void* found = nullptr;
  if (FAILED(path.Search(iid, &found)) || !found) return ZYNVar<Itf>();
  auto* object = static_cast<ZYNBaseUnknown*>(found);
  // The handle takes its own reference before the one received from Search is given back. In the
  // reverse order the object could be gone before the handle holds it.
  ZYNVar<Itf> handle(object);
  object->Release();
  return handle;
}

// The counts are per kind of clipping, so one view with two kinds adds 2 to the sum. One view with
// c = 1, e = 0, f = 0 gets the four items. Two views with c = 1 and e = 1 get Remove alone: the
// sum is 2, e is not 0 and n is not 1.
void Add3DClippingItems(ZYNCmdAccess*& root, int n, int c, int e, int f, bool available) {
  if (c + e + f == 1) AddItem(root, "ZYN2DL3DClippingModifyStr", "ZYN2DL3DClippingModifyHdr", available);
  AddItem(root, "ZYN2DL3DClippingRemoveStr", "ZYN2DL3DClippingRemoveHdr", available);
  if (e == 0) AddItem(root, "ZYN2DL3DClippingInitializeStr", "ZYN2DL3DClippingInitializeHdr", available);
  if (n == 1) AddItem(root, "ZYN2DL3DClippingApplyToStr", "ZYN2DL3DClippingApplyToHdr", available);
}

}  // namespace

HRESULT ZYNQrlCtxMenuToolbox::AddHeadersInContextualMenu(ContainerID id, ZYNListValZYNBaseUnknown_var objects,
                                                         ZYNCmdContainer* container) {
  switch (id) {
    case Positioning:
      return AddPositioningHeaders(objects, container);
    case Clipping:
      return AddClippingHeaders(objects, container);
    case Filters:
      return AddFilterHeaders(objects, container);
    case Grid3D:
      return Add3DGridHeaders(objects, container);
  }
  ZYNQRL_ASSERT("", "Container ID is not valid in FL context");
  return E_NOTIMPL;
}

HRESULT ZYNQrlCtxMenuToolbox::AddPositioningHeaders(ZYNListValZYNBaseUnknown_var, ZYNCmdContainer*) {
  return E_NOTIMPL;
}

HRESULT ZYNQrlCtxMenuToolbox::Add3DGridHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container) {
  ZYNCmdAccess* root = RootOf(container);
  if (!root) return E_UNEXPECTED;

  enum class Check { Unset, Checked, Unchecked, Mixed };
  Check check = Check::Unset;
  int grids = 0;
  bool cartesian = false, finite = false;
  Editability editability;
  // The list is read from 1 to Size(). An entry that is no path is skipped and the others still
  // count.
  for (int i = 1; i <= objects.Size(); ++i) {
    ZYNPathElement* path = PathAt(objects, i);
    if (!path) continue;
    // The path keeps a cursor: it must be set to the leaf first, so that the next call yields the
    // leaf itself.
    path->InitToLeafElement();
    ZYNBaseUnknown* leaf = path->NextFatherElement();
    if (!leaf) continue;
    ZYNIDibBansenOwner_var owner(leaf);
    ZYNIDibBansenProperties_var properties(leaf);
    if (owner && properties && owner->IsGridDefined() && owner->IsGridActive()) {
      ++grids;
      editability.Ask(path);
      if (check != Check::Mixed) {
        // Preset to 1, so a call that leaves it untouched counts as automatic.
        unsigned char automatic = 1;
        properties->GetAutomaticSize(automatic);
        // The mark needs every counted grid to be automatic. Automatic then manual goes from
        // Checked to Mixed; a manual first grid stays Unchecked whatever follows. Mixed and
        // Unchecked both give state 0 below.
        if (check == Check::Unset)
          check = automatic ? Check::Checked : Check::Unchecked;
        else if (check == Check::Checked && !automatic)
          check = Check::Mixed;
      }
    }
    // Asked of each owner, with or without an active grid; one yes in the selection is enough.
    if (owner) {
      if (ZYNQrlCmdAvailabilityToolbox::IsWOSCartesian(owner) == S_OK) cartesian = true;
      if (ZYNQrlCmdAvailabilityToolbox::IsWOSFinite(owner) == S_OK) finite = true;
    }
  }
  if (grids == 0) return S_FALSE;

  const bool available = editability.All();
  if (cartesian) {
    // A header that is missing or of another type costs the check mark alone: the item is added
    // all the same.
    if (auto* header =
            ZYNSysDynamicCast<ZYNCheckHeader>(ZYNCommandHeader::GetHeaderFromList("ZYNDrw3DGridAutoSizeCheckHdr")))
      header->SetState(check == Check::Checked ? 1 : 0);
    AddItem(root, "ZYNDrw3DGridAutoSizeCheckStr", "ZYNDrw3DGridAutoSizeCheckHdr", available);
    // The test is on the size of the selection, not on the number of grids found.
    if (objects.Size() == 1) AddItem(root, "ZYNDrw3DGridEditSizeStr", "ZYNDrw3DGridEditSizeHdr", available);
  }
  if (finite) AddItem(root, "ZYNDrwReset3DGridViewStr", "ZYNDrwReset3DGridViewHdr", available);
  return S_OK;
}

HRESULT ZYNQrlCtxMenuToolbox::AddClippingHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container) {
  ZYNCmdAccess* root = RootOf(container);
  if (!root) return E_UNEXPECTED;

  // Over the views whose background is shown: n counts them, a those of clipping type 1, b those
  // of type 2 or 3, c and d the first and second 3D clipping, e the 3D clipping and f the 3D box
  // clipping of the other two interfaces.
  int n = 0, a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  Editability editability;
  for (int i = 1; i <= objects.Size(); ++i) {
    ZYNPathElement* path = PathAt(objects, i);
    if (!path) continue;
    ZYNI2DLClipping_var clipping = SearchPath<ZYNI2DLClipping>(*path, IID_ZYNI2DLClipping);
    ZYNI2DLBckgndVisuGet_var background = clipping;
    // The background handle is made from clipping, so this test also stands for clipping, which is
    // used below without one of its own.
    if (!background || !background->IsBackgroundShown()) continue;
    ++n;
    editability.Ask(path);
    int mode = 0;
    clipping->GetClippingType(mode);
    if (mode == 1) ++a;
    if (mode == 2 || mode == 3) ++b;
    if (clipping->IsFirst3DClippingActivated()) ++c;
    if (clipping->IsSecond3DClippingActivated()) ++d;
    if (ZYNIDib3DClipping_var clipping3D = background; clipping3D && clipping3D->Is3DClippingActivated()) ++e;
    if (ZYNIDib3DBoxClipping_var box = clipping; box && box->Is3DBoxClippingActivated()) ++f;
  }
  if (n == 0) return S_FALSE;

  const bool available = editability.All();
  // The three counts may come from different views. In this case the menu holds 3D items alone,
  // without frame, view clipping or separator.
  if (c > 0 && d > 0 && a > 0) {
    Add3DClippingItems(root, n, c, e, f, available);
    return S_OK;
  }
  // One view of type 1 is enough to offer deactivation for the whole selection: with three views
  // and a = 1 the Deactivate header is used.
  if (f == 0 && !(c > 0 && d > 0))
    AddItem(root, "ZYNDrwClippingFrameStr", a > 0 ? "ZYNDrwDeactivateClipFrameHdr" : "ZYNDrwActivateClipFrameHdr",
            available);
  if (b > 0) {
    AddItem(root, "ZYNDrwClipViewStr", "ZYNDrwUnclipViewHdr", available);
    // Replace and Modify need a single clipped view, though more views may be selected. With no
    // clipped view, clipping is offered for a lone view: n = 2 and b = 0 adds none of these items.
    if (b == 1) {
      AddItem(root, "ZYNDrwReplaceClipViewStr", "ZYNDrwReplaceClipViewHdr", available);
      AddItem(root, "ZYNDrwModifyClipViewStr", "ZYNDrwModifyClipViewHdr", available);
    }
  } else if (n == 1) {
    AddItem(root, "ZYNDrwClipViewStr", "ZYNDrwClipViewHdr", available);
  }
  ZYNDrwCtxMenuServices::AddSeparatorTo(&root, "ZYNDrwClippingSep", 0);
  if (c > 0 || e > 0 || f > 0)
    Add3DClippingItems(root, n, c, e, f, available);
  else
    AddItem(root, "ZYN2DL3DClippingCreateStr", "ZYN2DL3DClippingCreateHdr", available);
  return S_OK;
}

HRESULT ZYNQrlCtxMenuToolbox::AddFilterHeaders(ZYNListValZYNBaseUnknown_var objects, ZYNCmdContainer* container) {
  ZYNCmdAccess* root = RootOf(container);
  if (!root) return E_UNEXPECTED;

  int n = 0, m = 0;
  ZYNBaseUnknown_var common;
  Editability editability;
  for (int i = 1; i <= objects.Size(); ++i) {
    ZYNPathElement* path = PathAt(objects, i);
    if (!path) continue;
    ZYNI2DLViewVisuFilter_var filter = SearchPath<ZYNI2DLViewVisuFilter>(*path, IID_ZYNI2DLViewVisuFilter);
    if (!filter) continue;
    ++n;
    if (ZYNI2DLVisuFilters_var(filter)) ++m;
    editability.Ask(path);
    void* found = nullptr;
    if (FAILED(filter->GetCurrentFilter(ZYNBaseUnknown::ClassId(), &found))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    ZYNBaseUnknown_var current(static_cast<ZYNBaseUnknown*>(found));
    if (found) static_cast<ZYNBaseUnknown*>(found)->Release();
    // Keeps the filter shared by the objects. A then A leaves A, and A then B leaves null. No
    // filter then A also leaves null, because n is already 2 when A arrives.
    if (!current)
      common = nullptr;
    else if (n == 1)
      common = current;
    else if (common && common->IsEqual(current.get()) != 1)
      common = nullptr;
  }
  if (n == 0) return S_FALSE;

  // Several objects block both items as soon as one of them also has the ZYNI2DLVisuFilters
  // interface: n = 2 with m = 1 blocks, n = 2 with m = 0 or n = 1 with m = 1 does not.
  const bool several = m > 0 && n > 1;
  const bool editionAvailable = !several && editability.All() && common;
  const bool filtersAvailable = !several && editability.All();

  ZYNCmdStarter* edition = AddItem(root, "ZYNDrwFilterEditionStr", "ZYNDrwFilterEditionHdr", editionAvailable);
  if (ZYNCommandHeader* header = edition ? edition->GetHeader() : nullptr) {
    ZYNUnicodeString title = ZYNAfrGetHelpResource("ZYNDrwHeader", "ZYNDrwFilterEditionHdr", "Title");
    ZYNUnicodeString iconName;
    if (common) {
      ZYNUnicodeString name;
      if (ZYNIAlias_var alias = common) name = alias->GetAlias();
      if (name.GetLengthInChar() > 0) title = title + ZYNMsgCatalog::BuildMessage("ZYNDrwHeader", "Semicolon") + name;
      if (ZYNIIcon_var icon = common) icon->GetIconName(iconName);
    }
    // Title and icon are written even without a common filter, so that the header does not keep
    // those of an earlier selection.
    header->SetTitle(title);
    header->SetIconName(iconName, 0);
  }
  AddItem(root, "ZYNDrwViewFiltersStr", "ZYNDrwViewFiltersHdr", filtersAvailable);
  return S_OK;
}
