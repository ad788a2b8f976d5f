/*
 * Decides whether the element at the end of a path is displayed, from the session and capture the
 * path runs through, the capture's two filters and the show attributes along the path.
 * GetDisplayedStatus sorts the path into callout, view text or other element, and only the last
 * group goes through the filters. A match in the first filter is enough by itself, while a match
 * in the second still needs the show attributes to agree. The helpers restart the walk kept in the
 * path object, so a caller must not rely on a walk in progress surviving these calls.
 */
#include "ZYNQrlDisplayedToolbox.h"

#include "DIFIFilterAccess.h"
#include "ZYNIAnnCallout.h"
#include "ZYNIDbsViewText.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDifAnnotationSetSession.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNIDifSupplementalGeometryInstance.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIVisProperties.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlPathSearch.h"
#include "ZYNVisAnnotation.h"

namespace {

using Toolbox = ZYNQrlDisplayedToolbox;

// The visualisation properties that carry the show attribute.
constexpr ZYNVisPropertyType kShowProperties = 7;

// The two filters of one kind of element and the types they are tested
// with.
struct KindFilters {
  // Pointers to members let GetDisplayedStatus run the same code for all three kinds. Each getter
  // must stay paired with the type of the same rank, because the type selects how that filter's
  // paths are compared.
  ZYNVisAnnotation* (DIFIFilterAccess::*first)();
  ZYNVisAnnotation* (DIFIFilterAccess::*second)();
  QrlVisAnnotationType firstType;
  QrlVisAnnotationType secondType;
};

constexpr KindFilters kSupportPlaneFilters{&DIFIFilterAccess::GetFirstSupportPlaneFilter,
                                           &DIFIFilterAccess::GetSecondSupportPlaneFilter,
                                           QrlVisAnnotationFirstSupportPlane, QrlVisAnnotationSecondSupportPlane};
constexpr KindFilters kSupplementalGeometryFilters{
    &DIFIFilterAccess::GetFirstSupplementalGeometryFilter, &DIFIFilterAccess::GetSecondSupplementalGeometryFilter,
    QrlVisAnnotationFirstSupplementalGeometry, QrlVisAnnotationSecondSupplementalGeometry};
constexpr KindFilters kOtherElementFilters{&DIFIFilterAccess::GetFirstOtherElementFilter,
                                           &DIFIFilterAccess::GetSecondOtherElementFilter,
                                           QrlVisAnnotationFirstOtherElement, QrlVisAnnotationSecondOtherElement};

// The support plane is tested first, so a path that runs through both a support plane and
// supplemental geometry uses the support plane filters.
const KindFilters& FiltersOfKind(const ZYNPathElement& path) {
  if (ZYNQrlSearchPath<ZYNIDibSupportPlane>(path)) return kSupportPlaneFilters;
  if (ZYNQrlSearchPath<ZYNIDifSupplementalGeometryInstance>(path)) return kSupplementalGeometryFilters;
  return kOtherElementFilters;
}

// A reference handed out by the platform, released with the handle.
template <class T>
ZYNVar<T> Adopt(T* handedOut) {
  ZYNVar<T> handle;
  handle.Attach(handedOut);
  return handle;
}

// The path's leaf: the first element of its walk from the leaf.
ZYNBaseUnknown* LeafOf(ZYNPathElement& path) {
  path.InitToLeafElement();
  return path.NextFatherElement();
}

bool SameComponent(const ZYNBaseUnknown* a, const ZYNBaseUnknown* b) { return a && a->IsEqual(b) != 0; }

// Types for which a filter path must end in the tested path's own leaf. The other-element types
// belong neither here nor to the next predicate, which is how the inclusion test tells them apart.
bool IsLeafOnlyType(QrlVisAnnotationType type) {
  return type == QrlVisAnnotationFirstSupportPlane || type == QrlVisAnnotationFirstSupplementalGeometry;
}
bool IsSecondComparandType(QrlVisAnnotationType type) {
  return type == QrlVisAnnotationSecondSupportPlane || type == QrlVisAnnotationSecondSupplementalGeometry;
}

}  // namespace

// S_OK only says that the question could be answered; the answer is in `displayed`, which is 0 on
// each failure return. For example, under a parent with a non-zero show attribute, an element
// matched by the first filter gives 1, and one matched only by the second gives 0.
HRESULT Toolbox::GetDisplayedStatus(ZYNPathElement* path, unsigned char& displayed) {
  displayed = 0;
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  // The session is open as soon as the path runs through it, even when it
  // gives no capture.
  bool sessionOpen = false;
  ZYNBaseUnknown_var sessionCapture;
  if (ZYNIDifAnnotationSetSession_var session = ZYNQrlSearchPath<ZYNIDifAnnotationSetSession>(*path)) {
    sessionOpen = true;
    sessionCapture = session->GetCurrentCapture();
  }

  if (ZYNQrlSearchPath<ZYNIAnnCallout>(*path)) {
    if (!sessionOpen) {
      displayed = PathElementShowHideSatus(path);
      return S_OK;
    }
    ZYNIDifCaptureInstance_var instance = ZYNQrlSearchPath<ZYNIDifCaptureInstance>(*path);
    if (!instance) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    ZYNBaseUnknown_var capture = instance->GetCapture();
    if (!capture) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    // Only the callouts of the session's own capture are shown in it.
    if (capture->IsEqual(sessionCapture.get())) displayed = PathElementShowHideSatus(path);
    return S_OK;
  }

  if (ZYNQrlSearchPath<ZYNIDbsViewText>(*path)) {
    // Inside an open session a view text keeps the initial 0 and is reported as not displayed,
    // with S_OK.
    if (!sessionOpen) displayed = PathElementShowHideSatus(path);
    return S_OK;
  }

  const KindFilters& kind = FiltersOfKind(*path);
  path->InitToLeafElement();
  // The capture instance on the path counts only without a session. A session that gives no
  // capture leaves the handle null, and the show attributes then decide below.
  if (!sessionOpen)
    if (ZYNIDifCaptureInstance_var instance = ZYNQrlSearchPath<ZYNIDifCaptureInstance>(*path))
      sessionCapture = instance->GetCapture();

  DIFIFilterAccess_var access = sessionCapture;
  if (!access) {
    displayed = PathElementShowHideSatus(path);
    return S_OK;
  }
  ZYNVisAnnotation* first = (access.get()->*kind.first)();
  ZYNVisAnnotation* second = (access.get()->*kind.second)();
  // Without a first filter the element stays at 0 and the second filter is not consulted.
  if (!first) return S_OK;
  // What the first filter includes is displayed whatever its show attribute.
  if (IsElementIncludedIntoVisAnnotationFilter(first, path, kind.firstType)) {
    displayed = 1;
    return S_OK;
  }
  if (!second) return S_OK;
  if (IsElementIncludedIntoVisAnnotationFilter(second, path, kind.secondType))
    displayed = PathElementShowHideSatus(path);
  return S_OK;
}

// Compares leaves, not whole paths, for planes and supplemental geometry. Take a path that ends in
// an element T below support plane P, and a visible filter path ending in P: the second type
// includes T because P is its comparand, the first type does not because T is not P.
unsigned char Toolbox::IsElementIncludedIntoVisAnnotationFilter(ZYNVisAnnotation* filter, ZYNPathElement* path,
                                                                QrlVisAnnotationType type) {
  if (!filter || !path) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  bool secondComparandMatches = IsSecondComparandType(type);
  if (!secondComparandMatches && !IsLeafOnlyType(type)) return filter->IsPathVisible(path) == S_OK ? 1 : 0;

  ZYNBaseUnknown_var comparand;
  if (type == QrlVisAnnotationFirstSupportPlane || type == QrlVisAnnotationSecondSupportPlane) {
    comparand = ZYNQrlSearchPath<ZYNIDibSupportPlane>(*path);
  } else {
    // Supplemental geometry is compared through its reference, so a filter path ending in that
    // reference can match. The lookup also runs for the first type, where a missing instance or
    // reference likewise gives 0.
    ZYNIDifSupplementalGeometryInstance_var geometry = ZYNQrlSearchPath<ZYNIDifSupplementalGeometryInstance>(*path);
    ZYNIPLMNavInstance_var instance = ZYNQRL_QUERY(ZYNIPLMNavInstance, geometry.get());
    if (!instance) return 0;
    ZYNIPLMNavReference_var reference;
    if (FAILED(instance->GetReferenceInstanceOf(reference)) || !reference) {
      ZYNQRL_ASSERT_POINTER();
      return 0;
    }
    comparand = reference;
  }

  ZYNBaseUnknown* leaf = LeafOf(*path);
  if (!leaf) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }

  // A matching path that the filter hides does not end the search: another
  // matching path may be shown.
  unsigned char included = 0;
  const int count = filter->GetNumPaths();
  for (int index = 0; index < count && !included; ++index) {
    ZYNPathElement* handedPath = nullptr;
    ZYNBaseUnknown* handedShared = nullptr;
    filter->GetPath(index, handedPath, handedShared);
    // Both pointers are adopted before any test, so each pass and the early return release them.
    // The second one is held for that purpose alone.
    ZYNVar<ZYNPathElement> filterPath = Adopt(handedPath);
    ZYNBaseUnknown_var shared = Adopt(handedShared);
    if (!filterPath) {
      ZYNQRL_ASSERT_POINTER();
      return 0;
    }
    ZYNBaseUnknown* filterLeaf = LeafOf(*filterPath);
    bool matches = SameComponent(leaf, filterLeaf) || (secondComparandMatches && SameComponent(comparand, filterLeaf));
    // Visibility is asked for the filter's own path, not for the path being tested.
    if (matches && filter->IsPathVisible(filterPath) == S_OK) included = 1;
  }
  return included;
}

// Returns 1 only if no element from the top down to the leaf has a non-zero show attribute. With
// values 0, 1, 0 the second element ends the walk with 0; elements without visual properties are
// skipped, so a path with none of them gives 1.
unsigned char Toolbox::PathElementShowHideSatus(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  path->InitToTopElement();
  while (ZYNBaseUnknown* element = path->NextChildElement()) {
    ZYNIVisProperties_var properties = element;
    if (!properties) continue;
    ZYNVisPropertiesValues values;
    properties->GetPropertiesAtt(values, kShowProperties, 0, 0, 0);
    ZYNShowAttribut show = 0;
    values.GetShowAttr(show);
    if (show != 0) return 0;
  }
  return 1;
}
