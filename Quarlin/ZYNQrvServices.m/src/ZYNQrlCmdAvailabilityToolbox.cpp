/*
 * Tells whether commands apply to the current objects: reordering and sorting, link checks on
 * annotations, finding a callout's resulting view, isolating edges, and queries about a working
 * support's grid. The HRESULT answers use S_OK for yes, S_FALSE for no and an error code when the
 * question could not be settled, so SUCCEEDED alone does not mean yes. Reorder and sort share one
 * reading of an object's ordered collection, and the grid questions go through one lookup that
 * also accepts an object describing a working support. Lists and selections are counted from 1.
 */
#include "ZYNQrlCmdAvailabilityToolbox.h"

#include <cstring>
#include <memory>
#include <vector>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZYNDbiUpdateToolbox.h"
#include "ZYNIAnnAnnotationSet.h"
#include "ZYNIAnnApplicativeText.h"
#include "ZYNIAnnCallout.h"
#include "ZYNIAnnEltWithEAAttribute.h"
#include "ZYNIDftReorderableObject.h"
#include "ZYNIDrawing.h"
#include "ZYNIDrwParmLinks.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNIGSMCartesianGrid.h"
#include "ZYNIGSMWorkingSupport.h"
#include "ZYNINavigateObject.h"
#include "ZYNISheet.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlWorkingSupportGrid.h"

namespace {

// Where an object is reordered: the owner and the ordered collection of it.
struct ReorderContext {
  // Two objects share an ordered collection when both fields agree; the same owner with another
  // identifier is a different collection.
  ZYNBaseUnknown_var object;
  GUID id{};
};

bool SameIdentifier(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

// The reorder test of an object that answers ZYNIDftReorderableObject, with
// its context when it is reorderable: S_FALSE not reorderable, E_UNEXPECTED
// when it could not be told, otherwise the test's own success code.
HRESULT ReadReorderContext(ZYNIDftReorderableObject* reorderable, ReorderContext& context) {
  HRESULT hr = reorderable->IsReorderable();
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (hr == S_FALSE) return S_FALSE;
  if (FAILED(reorderable->GetReorderContext(context.object, context.id))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!context.object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return hr;
}

// S_FALSE is itself a success code, so SUCCEEDED alone would let objects through that are not
// reorderable.
bool PassedReorderTest(HRESULT test) { return SUCCEEDED(test) && test != S_FALSE; }

bool IsDetailSheet(ZYNISheet* sheet) {
  // Preset to true, so a sheet that leaves the flag unset is treated as a detail sheet and adds no
  // views.
  bool detail = true;
  sheet->IsDetail(detail);
  return detail;
}

void AppendViewsOfSheet(ZYNISheet* sheet, ZYNListValZYNISpecObject_var& views) {
  if (!IsDetailSheet(sheet)) views.Append(sheet->GetViewList());
}

// Views of these types have no edges of their own to isolate.
bool IsIsolateExcludedType(ZYNDrwViewType type) {
  return type == 0 || type == 8 || type == 12 || type == 13 || type == 14;
}

}  // namespace

// Stops at the first object that does not fit. One that lacks the reorder interface gives S_FALSE,
// whereas a context that cannot be read returns its error, so the caller can tell no from unknown.
HRESULT ZYNQrlCmdAvailabilityToolbox::ZYNDbcReorderObjectCommandAvailable(ZYNListValZYNISpecObject_var& objects) {
  if (objects.Size() == 0) return S_FALSE;
  ReorderContext reference;
  // When every object passes, the answer is the success code of the last
  // reorder test: a test that passes with another code than S_OK is no yes.
  HRESULT hr = S_OK;
  for (int i = 1; i <= objects.Size(); ++i) {
    ZYNIDftReorderableObject_var reorderable = objects[i];
    if (!reorderable) return S_FALSE;
    ReorderContext context;
    hr = ReadReorderContext(reorderable, context);
    if (!PassedReorderTest(hr)) return hr;
    // The first object sets the reference; the later ones must match both its owner and its
    // identifier.
    if (i == 1) {
      reference = context;
    } else if (context.object->IsEqual(reference.object) != 1 || !SameIdentifier(context.id, reference.id)) {
      return S_FALSE;
    }
  }
  return hr;
}

// Unlike the reorder test, this one skips objects that lack the interface or fail the test, and
// asks whether enough of the remaining ones belong together. Different owners still end it with
// S_FALSE.
HRESULT ZYNQrlCmdAvailabilityToolbox::ZYNDbcSortObjectCommandAvailable(ZYNListValZYNBaseUnknown_var& objects) {
  if (objects.Size() == 0) return S_FALSE;
  ZYNListValZYNBaseUnknown_var candidates;
  if (objects.Size() >= 2) {
    candidates = objects;
  } else {
    // A single object is sorted through its children.
    ZYNINavigateObject_var navigate = ZYNQRL_QUERY(ZYNINavigateObject, objects[1].get());
    if (!navigate) return E_UNEXPECTED;
    // The returned list belongs to this function, and the unique_ptr deletes it on each way out.
    std::unique_ptr<ZYNListValZYNBaseUnknown_var> children(navigate->GetChildren());
    if (!children) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    // This counts children before null ones are dropped; the final comparison still rejects a list
    // left with fewer than two usable objects.
    if (children->Size() < 2) return S_FALSE;
    for (const ZYNBaseUnknown_var& child : *children) {
      if (child)
        candidates.Append(child);
      else
        ZYNQRL_ASSERT_NULL_HANDLER();
    }
  }

  ZYNBaseUnknown_var referenceContext;
  std::vector<GUID> identifiers;
  int kept = 0;
  for (const ZYNBaseUnknown_var& candidate : candidates) {
    ZYNIDftReorderableObject_var reorderable = candidate;
    if (!reorderable) continue;
    ReorderContext context;
    if (!PassedReorderTest(ReadReorderContext(reorderable, context))) continue;
    if (!referenceContext)
      referenceContext = context.object;
    else if (context.object->IsEqual(referenceContext) != 1)
      return S_FALSE;
    bool known = false;
    for (const GUID& id : identifiers) known = known || SameIdentifier(id, context.id);
    // Identifiers are kept without repeats, so kept exceeds their number exactly when two objects
    // share one. Contexts A, B, A give 3 against 2 and S_OK; A, B give 2 against 2 and S_FALSE.
    if (!known) identifiers.push_back(context.id);
    ++kept;
  }
  // Sorting needs two objects of one ordered collection.
  return kept > static_cast<int>(identifiers.size()) ? S_OK : S_FALSE;
}

ZYNListValZYNBaseUnknown_var ZYNQrlCmdAvailabilityToolbox::ConvertToZYNBaseUnknown_varList(
    ZYNListValZYNISpecObject_var& objects) {
  ZYNListValZYNBaseUnknown_var out;
  out.Reserve(objects.Size());
  for (const ZYNISpecObject_var& object : objects) out.Append(object);
  return out;
}

// Tries the interfaces the annotation answers one after another and returns 1 at the first link
// found. These are independent tests, not exclusive cases: an object answering several is checked
// for each. Tables and annotation sets are searched by calling this function again on their cells
// and members.
unsigned char ZYNQrlCmdAvailabilityToolbox::HasAssociativeLink(const ZYNBaseUnknown_var& annotation,
                                                               unsigned char skipSecondTextList) {
  if (!annotation) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  if (ZYNIDrwParmLinks_var parmLinks = annotation)
    if (parmLinks->HasParmLinks()) return 1;

  if (ZYNIAnnApplicativeText_var text = annotation) {
    ZYNListValZYNUnicodeString names;
    // Attribute names alone count only when skipSecondTextList is set; otherwise parameter names
    // must be present too. With two attribute names and no parameter names, the result is 1 with
    // the flag and undecided without it, so the later tests still run.
    if (SUCCEEDED(text->GetLinkedAttributeNames(names)) && names.Size() > 0) {
      if (skipSecondTextList) return 1;
      if (SUCCEEDED(text->GetLinkedParameterNames(names)) && names.Size() > 0) return 1;
    }
  }

  if (ZYNIDrwTable_var table = annotation) {
    int rows = 0;
    int columns = 0;
    table->GetNbOfRows(rows);
    table->GetNbOfColumns(columns);
    for (int row = 1; row <= rows; ++row)
      for (int column = 1; column <= columns; ++column) {
        ZYNBaseUnknown_var cell;
        table->GetCellObject(row, column, cell);
        // Cells are tested with 0 whatever the caller passed, so a text inside a table needs both
        // name lists to count. Members of a set are treated alike.
        if (HasAssociativeLink(cell, 0)) return 1;
      }
  }

  if (ZYNIAnnAnnotationSet_var set = annotation) {
    ZYNListValZYNBaseUnknown_var members;
    set->GetAnnotations(members);
    for (const ZYNBaseUnknown_var& member : members)
      if (HasAssociativeLink(member, 0)) return 1;
  }

  if (ZYNIAnnEltWithEAAttribute_var attribute = annotation)
    if (attribute->HasAttributeLink()) return 1;

  if (ZYNIDrwTextTemplate_var textTemplate = annotation) {
    unsigned char linked = 0;
    textTemplate->IsLinked(linked);
    if (linked) return 1;
  }
  return 0;
}

HRESULT ZYNQrlCmdAvailabilityToolbox::HasResultingView(ZYNBaseUnknown* callout, ZYNBaseUnknown_var& view) {
  // Cleared first, so a caller never keeps an earlier view after S_FALSE or an error.
  view = nullptr;
  ZYNIAnnCallout_var asCallout = ZYNQRL_QUERY(ZYNIAnnCallout, callout);
  if (!asCallout) return E_UNEXPECTED;
  ZYNBaseUnknown_var resulting;
  HRESULT hr = asCallout->GetResultingView(resulting);
  if (hr == S_OK && resulting) {
    view = resulting;
    return S_OK;
  }
  if (hr == S_FALSE && !resulting) return S_FALSE;
  // A failure, or an answer that contradicts its own code.
  ZYNQRL_ASSERT_FALSE();
  return E_UNEXPECTED;
}

// Works in two passes: the selection is first flattened into views, then those are searched for
// one that is unlocked and of an accepted type. One such view is enough for S_OK, even if the
// others do not qualify.
HRESULT ZYNQrlCmdAvailabilityToolbox::IsCSOValidForIsolateUseEdge(ZYNCSO* selection) {
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (selection->GetSize() == 0) return S_FALSE;

  ZYNListValZYNISpecObject_var views;
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Iteration is placed at the leaf, so the next call yields the selected object itself rather
    // than one of its parents.
    path->InitToLeafElement();
    ZYNBaseUnknown* leaf = path->NextFatherElement();
    if (ZYNIDrawing_var drawing = leaf) {
      for (const ZYNISpecObject_var& member : drawing->GetSheetList()) {
        ZYNISheet_var sheet = ZYNQRL_QUERY(ZYNISheet, member.get());
        if (sheet) AppendViewsOfSheet(sheet, views);
      }
    } else if (ZYNISheet_var sheet = leaf) {
      AppendViewsOfSheet(sheet, views);
    } else if (ZYNIView_var(leaf)) {
      // A view selected directly is added without looking at its sheet, so the detail sheet
      // exclusion does not apply to it.
      views.Append(ZYNISpecObject_var(leaf));
    }
  }

  for (const ZYNISpecObject_var& member : views) {
    ZYNIView_var view = ZYNQRL_QUERY(ZYNIView, member.get());
    if (!view) continue;
    int locked = 0;
    // A view whose lock status cannot be read is passed over, not taken as unlocked.
    if (FAILED(ZYNDbiUpdateToolbox::GetLockStatus(view, locked))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (locked || IsIsolateExcludedType(view->GetViewType())) continue;
    return S_OK;
  }
  return S_FALSE;
}

HRESULT ZYNQrlCmdAvailabilityToolbox::GetAssociatedGrid(const ZYNIDibBansenOwner_var& owner, ZYNBaseUnknown_var& grid) {
  if (!owner) return E_INVALIDARG;
  ZYNBaseUnknown_var support;
  owner->GetWorkingSupport(support, 1);
  return ZYNQrlGetWorkingSupportGrid(support, grid);
}

// The output grid is written only on success, so after an error it still holds what the caller had
// in it. E_INVALIDARG means no working support was found, and E_FAIL means the support gave no
// grid.
HRESULT ZYNQrlGetWorkingSupportGrid(const ZYNBaseUnknown_var& support, ZYNBaseUnknown_var& grid) {
  ZYNIGSMWorkingSupport_var workingSupport = support;
  if (!workingSupport) {
    // An assembly occurrence stands for the working support it describes.
    if (PLMIOmbVirtualObjectDescriptor_var descriptor = support) {
      ZYNBaseUnknown_var described;
      descriptor->GetDescribedObject(described, ZYNBaseUnknown::ClassId());
      workingSupport = described;
    }
  }
  if (!workingSupport) return E_INVALIDARG;
  ZYNBaseUnknown_var found;
  if (FAILED(workingSupport->GetGrid(found)) || !found) return E_FAIL;
  grid = found;
  return S_OK;
}

HRESULT ZYNQrlCmdAvailabilityToolbox::IsWOSCartesian(const ZYNIDibBansenOwner_var& owner) {
  ZYNBaseUnknown_var grid;
  HRESULT hr = GetAssociatedGrid(owner, grid);
  // Lookup errors are passed on unchanged, which keeps S_FALSE for a grid that exists but is not
  // cartesian.
  if (hr != S_OK) return hr;
  return ZYNIGSMCartesianGrid_var(grid) ? S_OK : S_FALSE;
}

HRESULT ZYNQrlCmdAvailabilityToolbox::IsWOSFinite(const ZYNIDibBansenOwner_var& owner) {
  ZYNBaseUnknown_var grid;
  HRESULT hr = GetAssociatedGrid(owner, grid);
  if (hr != S_OK) return hr;
  ZYNIGSMCartesianGrid_var cartesian = grid;
  // Here a grid that is not cartesian is an error, since extent is asked of cartesian grids only;
  // S_FALSE is left for a cartesian grid of another extent kind.
  if (!cartesian) return E_INVALIDARG;
  return cartesian->GetExtentKind() == ZYNGSMGridFinite ? S_OK : S_FALSE;
}
