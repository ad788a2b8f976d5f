// The elements dimensions are attached to, and whether a dimension may join
// others in a system by the elements they share.
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZYNCntrUtilities.h"
#include "ZYNDbcDimensionElements.h"
#include "ZYNDbcDimensionToolbox.h"
#include "ZYNIAnnGeometryConnection.h"
#include "ZYNIAnnPresentation.h"
#include "ZYNIBRepAccess.h"
#include "ZYNIDrawItem.h"
#include "ZYNIDrwConnector.h"
#include "ZYNIMmiGeometryAccess.h"
#include "ZYNIPathObject.h"
#include "ZYNQrlAnnotationToolbox.h"
#include "ZYNQrlAssertion.h"

namespace {
constexpr int kGeometricCase = 1;
constexpr int kChainType = 1;
constexpr int kCumulatedType = 3;
// The connector type of a connector through a path of objects.
constexpr int kPathConnectorType = 4;
// The selection of generated items that dimensions are attached to.
constexpr int kGenItemsMode = 0;
constexpr int kGenItemsFilter = 241;

// True promises only that the call succeeded, not that anything was found: the list may still be
// empty, so both callers check for one or two entries themselves.
bool FillGeometryOfConnection(ZYNBaseUnknown* connection, ZYNListValZYNBaseUnknown_var& geometry) {
  ZYNIAnnGeometryConnection_var c = ZYNQRL_QUERY(ZYNIAnnGeometryConnection, connection);
  if (!c) return false;
  if (FAILED(c->GetConnectedGeometry(geometry))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  return true;
}

// The candidates for the shared reference of an assembly-case dimension:
// the elements of the reference connection's assembly data (its owner's when
// it has one). False, with an assertion, when they cannot be read.
bool AssemblyCandidates(ZYNBaseUnknown* reference, ZYNDrwDimSystemType type, ZYNListValZYNBaseUnknown_var& candidates) {
  ZYNIAnnGeometryConnection_var connection = ZYNQRL_QUERY(ZYNIAnnGeometryConnection, reference);
  if (!connection) return false;
  ZYNBaseUnknown_var owner;
  if (FAILED(connection->GetConnectionOwner(owner))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  ZYNListValZYNBaseUnknown_var geometry;
  if (!FillGeometryOfConnection(owner ? owner.get() : connection.get(), geometry)) return false;
  if (geometry.Size() < 1 || geometry.Size() > 2) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  // The cumulated type reads only the first geometry, while other types read both when there are
  // two. With two geometries, type 3 gives used = 1 and type 2 gives used = 2. The list counts
  // from 1, hence the loop bounds.
  int used = type != kCumulatedType && geometry.Size() == 2 ? 2 : 1;
  for (int i = 1; i <= used; ++i) {
    ZYNListValZYNBaseUnknown_var elements;
    ZYNQrlAnnotationToolbox::GetElementsFromAssemblyData(geometry[i], elements);
    candidates.Append(elements);
  }
  return true;
}

// The first candidate that is one element with an element of the dimension,
// scanning the dimension's elements in order.
ZYNBaseUnknown_var FindShared(const ZYNListValZYNBaseUnknown_var& elements,
                              const ZYNListValZYNBaseUnknown_var& candidates, bool assembly) {
  // The outer loop runs over the dimension's elements, so their order decides between several
  // matches: elements A, B against candidates B, A give A. What is returned is the candidate's
  // handle, not the dimension's own.
  for (const ZYNBaseUnknown_var& e : elements) {
    if (!e) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    for (const ZYNBaseUnknown_var& f : candidates) {
      if (!f) {
        ZYNQRL_ASSERT_POINTER();
        continue;
      }
      if (ZYNDbcSameElement(e.get(), f.get(), assembly)) return f;
    }
  }
  return nullptr;
}
}  // namespace

// Tells which of two sources holds the connection. In the assembly case the presentation hands it
// out along with its kind; in the geometric case the dimension is asked for it. True does not
// promise a connection: it may still be null, which GetDimensionalElements checks before using it.
bool ZYNDbcReadDimensionCase(ZYNIDrwDimDimension* dimension, ZYNDbcDimensionCase& dimensionCase) {
  ZYNIAnnPresentation_var presentation = ZYNQRL_QUERY(ZYNIAnnPresentation, dimension);
  if (!presentation) return false;
  ZYNBaseUnknown_var given;
  dimensionCase.assembly = presentation->GetPresentationKind(given) != kGeometricCase;
  dimensionCase.connection = nullptr;
  if (dimensionCase.assembly)
    dimensionCase.connection = given;
  else
    dimension->GetGeometryConnection(dimensionCase.connection);
  return true;
}

// Geometric elements are compared by IsEqual, assembly elements by their descriptors, where
// Compare gives 0 for equality. A null is the same as nothing, not even another null, so callers
// may pass unfilled handles.
bool ZYNDbcSameElement(ZYNBaseUnknown* first, ZYNBaseUnknown* second, bool assembly) {
  if (!first || !second) return false;
  if (!assembly) return first->IsEqual(second) != 0;
  PLMIOmbVirtualObjectDescriptor_var a(first), b(second);
  if (!a || !b) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  return a->Compare(b.get()) == 0;
}

// Counts matching pairs rather than distinct elements: one element of `mine` found twice in
// `theirs` counts 2. Counting stops once the limit is passed, so for a limit of 1 a result of 2
// means "more than one" and not an exact total. A null `excluded` leaves nothing out.
int ZYNDbcCountSharedElements(const ZYNListValZYNBaseUnknown_var& mine, const ZYNListValZYNBaseUnknown_var& theirs,
                              bool assembly, ZYNBaseUnknown* excluded, int limit) {
  int count = 0;
  for (const ZYNBaseUnknown_var& e : mine) {
    // Testing the excluded element on this side is enough, as a skipped element is never compared
    // with the other list.
    if (!e || (excluded && ZYNDbcSameElement(e.get(), excluded, assembly))) continue;
    for (const ZYNBaseUnknown_var& h : theirs)
      if (ZYNDbcSameElement(e.get(), h.get(), assembly) && ++count > limit) return count;
  }
  return count;
}

// Replaces the list with the geometry itself, followed by what a connector leads to: its connected
// object or, without one, its generated items and, for a path connector, the objects of the path.
// Errors along the way keep what was gathered so far, so the geometry stays in the list whenever
// it is not null.
void ZYNDbcDimensionToolbox::GetElementsFromGeomData(const ZYNBaseUnknown_var& geometry,
                                                     ZYNListValZYNBaseUnknown_var& elements) {
  elements.RemoveAll();
  if (!geometry) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  elements.Append(geometry);
  ZYNIDrwConnector_var connector(geometry);
  if (!connector) return;

  ZYNBaseUnknown_var connected;
  // A connected object settles the search even when it yields no BRep access: the return below
  // keeps generated items and path objects out. A failed call counts as having no connected object
  // and goes on to the generated items.
  if (SUCCEEDED(connector->GetConnectedObject(connected)) && connected) {
    if (ZYNIBRepAccess_var brep = connected) {
      elements.Append(brep);
    } else if (ZYNIMmiGeometryAccess_var access = connected) {
      ZYNIBRepAccess_var given;
      if (FAILED(access->GetBRepAccess(given)))
        ZYNQRL_ASSERT_FALSE();
      else if (given)
        elements.Append(given);
    }
    return;
  }

  ZYNListValZYNBaseUnknown_var items;
  ZYNCntrUtilities::GetGenItems(connector.get(), items, kGenItemsMode, kGenItemsFilter);
  for (const ZYNBaseUnknown_var& item : items) {
    ZYNIDrawItem_var drawItem(item.get());
    if (!drawItem) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    elements.Append(drawItem);
  }
  if (ZYNCntrUtilities::GetCntrType(connector.get()) != kPathConnectorType) return;
  ZYNOmxBaseVector connectors;
  if (FAILED(connector->GetConnectors(connectors))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  if (connectors.Size() < 1) return;
  // The path is taken from the first connector alone. These vectors count from 0, unlike the lists
  // indexed elsewhere in this code.
  ZYNIPathObject_var pathObject(connectors[0]);
  if (!pathObject) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  ZYNOmxBaseVector objects;
  if (FAILED(pathObject->GetPathObjects(objects))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  for (int i = 0; i < objects.Size(); ++i) elements.Append(ZYNBaseUnknown_var(objects[i]));
}

// Appends to the caller's list without clearing it, so the caller must pass an empty one to get
// this dimension's elements alone. S_FALSE, for a connection without one or two geometries, leaves
// the list as it was and passes a FAILED test.
HRESULT ZYNDbcDimensionToolbox::GetDimensionalElements(const ZYNIDrwDimDimension_var& dimension,
                                                       ZYNListValZYNBaseUnknown_var& elements) {
  if (!dimension) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNDbcDimensionCase dimensionCase;
  if (!ZYNDbcReadDimensionCase(dimension.get(), dimensionCase)) return E_UNEXPECTED;
  if (!dimensionCase.connection) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNBaseUnknown_var geometry;
  if (!FillGeometryOfConnection(dimensionCase.connection.get(), geometry)) return E_UNEXPECTED;
  if (geometry.Size() < 1 || geometry.Size() > 2) return S_FALSE;
  for (const ZYNBaseUnknown_var& data : geometry) {
    // Both readers replace their output: each one's result is appended.
    ZYNListValZYNBaseUnknown_var found;
    if (dimensionCase.assembly)
      ZYNQrlAnnotationToolbox::GetElementsFromAssemblyData(data, found);
    else
      GetElementsFromGeomData(data, found);
    elements.Append(found);
  }
  return S_OK;
}

// Answers 1 or 0 by comparing the new dimension's elements with those of each system member. A
// chain without members answers 0, as there is nothing to share; a shared-reference system without
// members answers 1 once the reference is found.
unsigned char ZYNDbcDimensionToolbox::IsAdditionPossible(const ZYNIDrwDimDimension_var& dimension,
                                                         const ZYNListValZYNBaseUnknown_var& systemDimensions,
                                                         const ZYNDrwDimSystemType& type,
                                                         const ZYNBaseUnknown_var& reference) {
  if (!dimension) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  ZYNListValZYNBaseUnknown_var elements;
  // S_FALSE gets through here with an empty list. The answer is still 0: no shared reference can
  // be found in it, and a chain count stays at 0 instead of 1.
  if (FAILED(GetDimensionalElements(dimension, elements))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  ZYNDbcDimensionCase dimensionCase;
  if (!ZYNDbcReadDimensionCase(dimension.get(), dimensionCase)) return 0;
  // The case of the new dimension also governs how the members' elements are compared with its
  // own.
  const bool assembly = dimensionCase.assembly;

  // A system of shared reference: the dimension must hold that reference.
  ZYNBaseUnknown_var shared;
  if (type != kChainType) {
    ZYNListValZYNBaseUnknown_var candidates;
    if (!assembly)
      GetElementsFromGeomData(reference, candidates);
    else if (!AssemblyCandidates(reference.get(), type, candidates))
      return 0;
    shared = FindShared(elements, candidates, assembly);
    if (!shared) return 0;
    if (assembly && !PLMIOmbVirtualObjectDescriptor_var(shared.get())) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return 0;
    }
  }

  // A chain member shares exactly one element with the others; a member of
  // a shared-reference system shares the reference and nothing else.
  const int allowed = type == kChainType ? 1 : 0;
  // The total runs over the whole system, not per member: a chain dimension that shares one
  // element with each of two members reaches 2 and is refused.
  int count = 0;
  for (const ZYNBaseUnknown_var& entry : systemDimensions) {
    ZYNIDrwDimDimension_var other(entry.get());
    if (!other) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    ZYNListValZYNBaseUnknown_var theirs;
    GetDimensionalElements(other, theirs);
    // Only the rest of the allowance is passed on. In a chain, after a first member with one
    // match, the limit is 1 - 1 = 0, so the next match returns 1 at once and the total of 2 ends
    // the loop. In a chain `shared` is null and excludes nothing.
    count += ZYNDbcCountSharedElements(elements, theirs, assembly, shared.get(), allowed - count);
    if (count > allowed) return 0;
  }
  // The loop has already refused totals that are too high, so this catches the chain dimension
  // that touches no member: 0 is not 1.
  return count == allowed ? 1 : 0;
}
