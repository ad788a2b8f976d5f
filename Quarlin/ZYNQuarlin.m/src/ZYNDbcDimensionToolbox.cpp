/*
 * Decides which selected dimensions and dimension systems may be grouped, added or removed, and
 * whether a view can take dimensions. For grouping, AllowToGroup first has ExtractDimsAndSystems
 * reduce the selection to loose dimensions and whole systems, then flattens the selection into one
 * list for GiveInfoToCreateSystem, which picks the system type, order and reference.
 * IsValidCombination tests one dimension against an existing system and ends in the same
 * IsAdditionPossible check that the grouping uses. The methods shown keep nothing between calls:
 * results go out through the return value and the reference or set arguments. For the HRESULT
 * methods, S_FALSE is an orderly refusal and E_UNEXPECTED means that needed input could not be
 * read.
 */
#include "ZYNDbcDimensionToolbox.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ZYNCommandHeader.h"
#include "ZYNDbcDimensionElements.h"
#include "ZYNDfuDSVToolbox.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAnnGeometryConnection.h"
#include "ZYNIDftDimCumulate.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNISpecObject.h"
#include "ZYNIUIActivate.h"
#include "ZYNQrlAssertion.h"
#include "ZYNSettingRepository.h"

namespace {
// A chain links each dimension to those already placed, while the two shared types hang all
// dimensions on one reference element.
constexpr ZYNDrwDimSystemType kChain = 1;
constexpr ZYNDrwDimSystemType kShared = 2;
constexpr ZYNDrwDimSystemType kSharedCumulated = 3;
// What IsValidCombination compares when the system gives no dimension type:
// it matches no dimension type.
constexpr int kNoDimensionType = 20;

constexpr const char* kForce2DKey = "DimForce2D";
// Update statuses of a view that keep it from being dimensioned in 2D.
constexpr int kUnfitUpdateStatuses[] = {0, 3, 6};
constexpr int kNotifyMode = 5;

// The single gate on dimension types: add, remove and group requests all go through it, so a type
// admitted here is admitted to all three.
bool TakesPartInSystems(ZYNDrwDimType type) { return type == 0 || type == 1 || type == 4; }

// The sets and maps below are keyed by this pointer, so that one object reached through different
// interfaces counts once. Null maps to null.
const ZYNBaseUnknown* IdentityOf(ZYNBaseUnknown* object) { return object ? object->Identity() : nullptr; }

// Plain pointers taken from the path without ownership. The father is null when the path has one
// element, and both are null when it has none.
struct LeafAndFather {
  ZYNBaseUnknown* leaf = nullptr;
  ZYNBaseUnknown* father = nullptr;
};
// The first step after InitToLeafElement yields the leaf itself and the second its father, so the
// order of the two calls matters. The walk moves the path's own cursor, which is why it is reset
// on entry.
LeafAndFather Walk(ZYNPathElement& path) {
  LeafAndFather out;
  path.InitToLeafElement();
  out.leaf = path.NextFatherElement();
  if (out.leaf) out.father = path.NextFatherElement();
  return out;
}

// The selection's entry as a path; an entry that is not one reports an
// assertion.
ZYNPathElement* PathAt(ZYNSO& selection, int index) {
  auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection[index]);
  if (!path) ZYNQRL_ASSERT_POINTER();
  return path;
}

ZYNVar<ZYNSO> NewSet() {
  ZYNVar<ZYNSO> set;
  set.Attach(new ZYNSO());
  return set;
}

// The view that holds the element; null, with an assertion, when there is
// none.
ZYNBaseUnknown_var ViewOf(ZYNBaseUnknown* element) {
  ZYNIDrwEltInView_var inView = ZYNQRL_QUERY(ZYNIDrwEltInView, element);
  if (!inView) return nullptr;
  ZYNBaseUnknown_var view;
  if (FAILED(inView->GetView(view)) || !view) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  return view;
}

// A dimension of the link-by-link chain pass, with what it shares so far with
// the dimensions placed (capped: only 0, 1 and more matter).
struct ChainCandidate {
  ZYNBaseUnknown_var entry;
  bool assembly = false;
  ZYNListValZYNBaseUnknown_var elements;
  int shared = 0;
};
constexpr int kSharedCap = 1;
}  // namespace

// Accepts a system as such, or a dimension of an admitted type. Whether it fits a particular
// system is left to IsValidCombination.
unsigned char ZYNDbcDimensionToolbox::AllowAddToASystem(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  ZYNBaseUnknown* leaf = Walk(*path).leaf;
  if (ZYNIDrwDimSystem_var(leaf)) return 1;
  ZYNIDrwDimDimension_var dimension(leaf);
  return dimension && TakesPartInSystems(dimension->GetDimType()) ? 1 : 0;
}

// A dimension can be removed only when its father in the path is a system; a selected system
// always qualifies.
unsigned char ZYNDbcDimensionToolbox::AllowRemoveFromASystem(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  LeafAndFather at = Walk(*path);
  if (ZYNIDrwDimSystem_var(at.leaf)) return 1;
  ZYNIDrwDimDimension_var dimension(at.leaf);
  if (!dimension || !TakesPartInSystems(dimension->GetDimType())) return 0;
  return ZYNIDrwDimSystem_var(at.father) ? 1 : 0;
}

// Works in two passes because whether a system is wholly selected depends on entries that may come
// later in the selection. Both output sets are emptied first, so earlier contents are lost.
void ZYNDbcDimensionToolbox::ExtractDimsAndSystems(ZYNSO* selection, ZYNSO* dimensions, ZYNSO* systems) {
  if (!selection || !dimensions || !systems) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  dimensions->Empty();
  systems->Empty();

  // The selected dimensions, once each however often they are selected.
  std::unordered_set<const ZYNBaseUnknown*> selected;
  // Entries that are not paths are passed over silently here, since the second pass reports them
  // through PathAt.
  for (int i = 0; i < selection->GetSize(); ++i)
    if (auto* path = ZYNSysDynamicCast<ZYNPathElement>((*selection)[i]))
      if (ZYNBaseUnknown* leaf = Walk(*path).leaf; ZYNIDrwDimDimension_var(leaf)) selected.insert(IdentityOf(leaf));

  // Each system met is read once: whether all of its dimensions are selected.
  struct SystemState {
    bool failed = false;
    bool whole = false;
  };
  std::unordered_map<const ZYNBaseUnknown*, SystemState> states;
  auto stateOf = [&](ZYNIDrwDimSystem* system) -> const SystemState& {
    // The entry is created before the system is read, so a failed read is remembered too and not
    // repeated for each of its dimensions. References into an unordered_map stay valid when it
    // grows, so returning one is sound.
    auto [it, fresh] = states.try_emplace(IdentityOf(system));
    if (!fresh) return it->second;
    ZYNListValZYNBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members))) {
      it->second.failed = true;
      return it->second;
    }
    std::unordered_set<const ZYNBaseUnknown*> counted;
    int count = 0;
    for (const ZYNBaseUnknown_var& m : members) {
      const ZYNBaseUnknown* id = IdentityOf(m.get());
      // Counting each identity once keeps a member listed twice from standing in for an unselected
      // one. With 2 of 3 members selected, count is 2 and the system is not whole; with all 3 it
      // is.
      if (id && selected.count(id) && counted.insert(id).second) ++count;
    }
    it->second.whole = count >= members.Size();
    return it->second;
  };
  // The paths put into `systems`, by their system.
  std::unordered_map<const ZYNBaseUnknown*, std::vector<ZYNPathElement*>> added;

  for (int i = 0; i < selection->GetSize(); ++i) {
    ZYNPathElement* path = PathAt(*selection, i);
    if (!path) continue;
    LeafAndFather at = Walk(*path);
    if (ZYNIDrwDimSystem_var(at.leaf)) {
      systems->AddElement(path, 1);
      added[IdentityOf(at.leaf)].push_back(path);
      continue;
    }
    if (!ZYNIDrwDimDimension_var(at.leaf)) continue;
    ZYNIDrwDimSystem_var system(at.father);
    if (!system) {
      dimensions->AddElement(path, 1);
      continue;
    }
    const SystemState& state = stateOf(system.get());
    // When the members cannot be read, the dimension goes into neither set.
    if (state.failed) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (!state.whole) {
      dimensions->AddElement(path, 1);
      continue;
    }
    // A wholly selected system is represented by its own path, cut from that of the dimension. For
    // three selected dimensions of one system, the first adds the path and the other two find it
    // already there.
    ZYNVar<ZYNPathElement> sub;
    sub.Attach(path->GetSubPath(ZYNIDrwDimSystem::InterfaceName()));
    if (!sub) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    std::vector<ZYNPathElement*>& there = added[IdentityOf(system.get())];
    bool known = false;
    // Paths are compared, not just systems, so one system reached by two different paths is
    // entered once for each.
    for (ZYNPathElement* p : there) known = known || *p == *sub;
    if (known) continue;
    systems->AddElement(sub.get(), 1);
    there.push_back(sub.get());
  }
}

unsigned char ZYNDbcDimensionToolbox::AllowToGroup(ZYNSO* selection) {
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  ZYNVar<ZYNSO> dimensions = NewSet(), systems = NewSet();
  ExtractDimsAndSystems(selection, dimensions.get(), systems.get());
  const int dimensionCount = dimensions->GetSize(), systemCount = systems->GetSize();
  // A lone dimension or a lone system has nothing to be grouped with. Selecting every dimension of
  // one system ends here as well, since they collapse to one system and no loose dimensions.
  if ((systemCount == 1 && dimensionCount == 0) || (dimensionCount == 1 && systemCount == 0)) return 0;

  // The list is built from the selection itself, not from the two sets. A system selected together
  // with one of its own dimensions therefore lists that dimension twice, which
  // GiveInfoToCreateSystem refuses.
  ZYNListValZYNBaseUnknown_var list;
  for (int i = 0; i < selection->GetSize(); ++i) {
    ZYNPathElement* path = PathAt(*selection, i);
    if (!path) continue;
    ZYNBaseUnknown* leaf = Walk(*path).leaf;
    if (ZYNIDrwDimSystem_var system = leaf) {
      ZYNListValZYNBaseUnknown_var members;
      if (FAILED(system->GetDimensions(members))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      list.Append(members);
    } else if (ZYNIDrwDimDimension_var(leaf)) {
      list.Append(ZYNBaseUnknown_var(leaf));
    }
  }
  ZYNListValZYNBaseUnknown_var ordered;
  ZYNDrwDimSystemType type = 0;
  ZYNBaseUnknown_var reference;
  return GiveInfoToCreateSystem(list, ordered, type, reference) == S_OK ? 1 : 0;
}

// Tries one common reference first and a chain only when that does not place every dimension. The
// output arguments are written only on the way to S_OK, so on any other result they keep what the
// caller had.
HRESULT ZYNDbcDimensionToolbox::GiveInfoToCreateSystem(const ZYNListValZYNBaseUnknown_var& dimensions,
                                                       ZYNListValZYNBaseUnknown_var& ordered, ZYNDrwDimSystemType& type,
                                                       ZYNBaseUnknown_var& reference) {
  const int count = dimensions.Size();
  if (count < 2) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // These lists count from 1. The first dimension sets the type, cumulate answer and view that the
  // others are compared with, and it is the first one placed in either pass.
  ZYNIDrwDimDimension_var first = ZYNQRL_QUERY(ZYNIDrwDimDimension, dimensions[1].get());
  if (!first) return E_UNEXPECTED;
  const ZYNDrwDimType firstType = first->GetDimType();
  if (!TakesPartInSystems(firstType)) return S_FALSE;
  ZYNIDftDimCumulate_var firstCumulate = ZYNQRL_QUERY(ZYNIDftDimCumulate, first.get());
  if (!firstCumulate) return E_UNEXPECTED;
  const bool cumulated = firstCumulate->GetCumulateMode() == 0;
  ZYNBaseUnknown_var firstView = ViewOf(first.get());
  if (!firstView) return E_UNEXPECTED;

  // All of one type, one cumulate answer and one view; a dimension listed
  // twice cannot be placed twice in one system.
  std::unordered_set<const ZYNBaseUnknown*> listed = {IdentityOf(first.get())};
  for (int i = 2; i <= count; ++i) {
    ZYNIDrwDimDimension_var d = ZYNQRL_QUERY(ZYNIDrwDimDimension, dimensions[i].get());
    // An entry that is not a dimension is skipped here and in both passes. It is never placed, so
    // the placed count stays below the total and the call cannot end in S_OK.
    if (!d) continue;
    if (!listed.insert(IdentityOf(d.get())).second) return S_FALSE;
    if (d->GetDimType() != firstType) return S_FALSE;
    ZYNIDftDimCumulate_var cumulate = ZYNQRL_QUERY(ZYNIDftDimCumulate, d.get());
    if (!cumulate) continue;
    // Only mode 0 against any other mode matters: modes 1 and 2 agree with each other, 0 and 1 do
    // not.
    if ((cumulate->GetCumulateMode() == 0) != cumulated) return S_FALSE;
    ZYNBaseUnknown_var view = ViewOf(d.get());
    if (!view) continue;
    if (!firstView->IsEqual(view.get())) return S_FALSE;
  }

  ZYNDbcDimensionCase firstCase;
  if (!ZYNDbcReadDimensionCase(first.get(), firstCase)) return E_UNEXPECTED;
  if (!firstCase.connection) return S_FALSE;
  ZYNIAnnGeometryConnection_var connection = ZYNQRL_QUERY(ZYNIAnnGeometryConnection, firstCase.connection.get());
  if (!connection) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var geometry;
  if (FAILED(connection->GetConnectedGeometry(geometry))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (geometry.Size() < 1 || geometry.Size() > 2) return S_FALSE;
  // In the assembly case the connection itself serves as reference, otherwise the first connected
  // geometry does. A second candidate exists only for a dimension that is neither assembly nor
  // cumulated and has two geometries, because either side could then be the common one.
  const ZYNBaseUnknown_var reference1 = firstCase.assembly ? firstCase.connection : geometry[1];
  const ZYNBaseUnknown_var reference2 =
      !firstCase.assembly && !cumulated && geometry.Size() == 2 ? geometry[2] : ZYNBaseUnknown_var();

  // First pass: every dimension shares one reference element, found with
  // the first dimension that can join.
  {
    const ZYNDrwDimSystemType sharedType = cumulated ? kSharedCumulated : kShared;
    ZYNListValZYNBaseUnknown_var placed = {dimensions[1]};
    ZYNBaseUnknown_var chosen;
    for (int i = 2; i <= count; ++i) {
      ZYNIDrwDimDimension_var d = ZYNQRL_QUERY(ZYNIDrwDimDimension, dimensions[i].get());
      if (!d) continue;
      // The first dimension to join fixes the reference, and later ones are tested against that
      // one alone. Reference1 is tried before reference2, so it wins when both would do.
      if (chosen) {
        if (IsAdditionPossible(d, placed, sharedType, chosen)) placed.Append(dimensions[i]);
      } else if (IsAdditionPossible(d, placed, sharedType, reference1)) {
        placed.Append(dimensions[i]);
        chosen = reference1;
      } else if (reference2 && IsAdditionPossible(d, placed, sharedType, reference2)) {
        placed.Append(dimensions[i]);
        chosen = reference2;
      }
    }
    if (placed.Size() == count) {
      // Two dimensions can satisfy both layouts, so for a pair GetCorrectSysTypeFor2Dims may turn
      // the result into a chain. The reference is still handed out in that case.
      type = count == 2 && GetCorrectSysTypeFor2Dims(placed[1], placed[2]) == kChain ? kChain : sharedType;
      ordered = placed;
      reference = chosen;
      return S_OK;
    }
  }

  // Chain pass: scanning the others from the last, each that shares exactly
  // one element with the dimensions placed so far joins, until a scan places
  // none. What each shares is kept up to date as dimensions join, so that a
  // scan costs one look per dimension.
  ZYNListValZYNBaseUnknown_var placed = {dimensions[1]};
  ZYNListValZYNBaseUnknown_var firstElements;
  GetDimensionalElements(first, firstElements);
  std::vector<ChainCandidate> waiting;
  waiting.reserve(static_cast<std::size_t>(count - 1));
  for (int i = 2; i <= count; ++i) {
    ZYNIDrwDimDimension_var d = ZYNQRL_QUERY(ZYNIDrwDimDimension, dimensions[i].get());
    if (!d) continue;
    ChainCandidate c;
    c.entry = dimensions[i];
    ZYNDbcDimensionCase dimensionCase;
    // A candidate dropped here for unreadable elements or an unreadable case leaves the chain
    // short, which makes the final count check refuse the group.
    if (FAILED(GetDimensionalElements(d, c.elements))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (!ZYNDbcReadDimensionCase(d.get(), dimensionCase)) continue;
    c.assembly = dimensionCase.assembly;
    c.shared = ZYNDbcCountSharedElements(c.elements, firstElements, c.assembly, nullptr, kSharedCap);
    waiting.push_back(std::move(c));
  }
  bool placedAny = true;
  // Takes repeated scans because a join can make a skipped candidate eligible. Say A is placed, B
  // shares one element with A, and C shares none with A but one with B: the first scan skips C and
  // places B, which raises C to 1, and the second scan places C, giving A, B, C.
  while (placedAny && !waiting.empty()) {
    placedAny = false;
    for (std::size_t k = waiting.size(); k-- > 0;) {
      if (waiting[k].shared != 1) continue;
      ChainCandidate joined = std::move(waiting[k]);
      // Erasing at k shifts only the entries already visited in this scan, so the downward index
      // stays right.
      waiting.erase(waiting.begin() + static_cast<long>(k));
      placed.Append(joined.entry);
      placedAny = true;
      for (ChainCandidate& c : waiting)
        if (c.shared <= kSharedCap)
          c.shared +=
              ZYNDbcCountSharedElements(c.elements, joined.elements, c.assembly, nullptr, kSharedCap - c.shared);
    }
  }
  if (placed.Size() != count) return S_FALSE;
  ordered = placed;
  // A chain has no common reference, so the reference argument is left untouched.
  type = kChain;
  return S_OK;
}

// Runs the plain comparisons of type, membership, cumulation and view before the geometric check.
// A null argument or a failed read gives 0, the same answer as a misfit.
unsigned char ZYNDbcDimensionToolbox::IsValidCombination(const ZYNIDrwDimDimension_var& dimension,
                                                         const ZYNIDrwDimSystem_var& system,
                                                         const ZYNListValZYNBaseUnknown_var& furtherDimensions) {
  if (!dimension || !system) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  ZYNIDrwDimSystemMdl_var model = ZYNQRL_QUERY(ZYNIDrwDimSystemMdl, system.get());
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, dimension.get());
  if (!model || !feature) return 0;

  // Preset so that a call that succeeds without giving a type is refused by the comparison below.
  int dimensionType = kNoDimensionType;
  if (FAILED(model->GetDimensionType(dimensionType))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  if (dimensionType != dimension->GetDimType()) return 0;

  ZYNBaseUnknown_var father;
  father.Attach(feature->GetFather());
  // Refuses only a dimension that is already in this very system; one held by another system goes
  // on to the other checks.
  if (ZYNIDrwDimSystem_var holder = father; holder && holder->IsEqual(system.get())) return 0;

  ZYNDrwDimSystemType systemType = 0;
  if (FAILED(model->GetSystemType(systemType))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  // Cumulated dimensions make systems of their own type, and only they do.
  ZYNIDftDimCumulate_var cumulate(dimension.get());
  const bool cumulated = cumulate && cumulate->GetCumulateMode() == 0;
  // Both directions are checked: a cumulated dimension needs type 3, and type 3 needs a cumulated
  // dimension. A dimension without the cumulate interface counts as not cumulated.
  if (cumulated != (systemType == kSharedCumulated)) return 0;

  ZYNBaseUnknown_var dimensionView = ViewOf(dimension.get());
  ZYNBaseUnknown_var systemView = ViewOf(system.get());
  if (!dimensionView || !systemView || !dimensionView->IsEqual(systemView.get())) return 0;

  ZYNBaseUnknown_var reference;
  // Chains are checked with a null reference, since only the shared types have one to read.
  if (systemType != kChain) {
    ZYNMathPoint2D point(0, 0);
    if (FAILED(model->GetReference(reference, point, 0, 0))) {
      ZYNQRL_ASSERT_FALSE();
      return 0;
    }
  }
  ZYNListValZYNBaseUnknown_var all;
  if (FAILED(system->GetDimensions(all))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  // The further dimensions are treated as if they were already members, so the new one must fit
  // them as well.
  all.Append(furtherDimensions);
  return IsAdditionPossible(dimension, all, systemType, reference);
}

// The two results are separate and a caller needs both. An unlocked view with update status 3
// under forced 2D returns S_OK but sets fit to 0.
HRESULT ZYNDbcDimensionToolbox::CheckViewForDim(const ZYNIDibView_var& view, const ZYNString& repositoryName,
                                                unsigned char& fit) {
  if (!view) {
    ZYNQRL_ASSERT_POINTER();
    fit = 0;
    return E_UNEXPECTED;
  }
  int lock = 0;
  ZYNDfuDSVToolbox::GetLockStatus(view, lock, 1);
  fit = 1;
  int upToDate = 1;

  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(repositoryName.CastToCharPtr(), 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Preset to 1, so the 2D branch is taken unless the setting reads as 0. In that branch upToDate
  // keeps its initial 1 and the return value depends on the lock alone.
  int force2D = 1;
  repository->ReadAttr(kForce2DKey, &force2D, 1);
  if (force2D) {
    int status = 1;
    ZYNDfuDSVToolbox::GetViewUpdateStatus(view, status);
    for (int unfit : kUnfitUpdateStatuses)
      if (status == unfit) fit = 0;
  } else {
    ZYNPathElement path(view.get());
    ZYNDfuDSVToolbox::NotifyIfViewIsNotUpToDate(kNotifyMode, &path, upToDate);
  }
  if (lock == 0 && upToDate) return S_OK;

  // Activating the UI-active object again lets the user deal with the view.
  if (ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor()) {
    ZYNPathElement& active = editor->GetUIActiveObject();
    // An empty active path gives a null leaf, and then no command is started. S_FALSE is returned
    // whether or not one was.
    ZYNBaseUnknown* leaf = active.GetSize() > 0 ? active[active.GetSize() - 1] : nullptr;
    ZYNString headerName;
    if (ZYNIUIActivate_var activate = leaf; activate && SUCCEEDED(activate->GetCommandHeaderName(headerName)))
      if (ZYNCommandHeader* header = ZYNCommandHeader::GetHeaderFromList(headerName, 0)) header->StartCommand();
  }
  return S_FALSE;
}

HRESULT ZYNDbcDimensionToolbox::ComputeVisualizedAngleDimSector(const ZYNIDrwDimDimension_var&, ZYNDrwDimAngleSector&) {
  return E_FAIL;
}
