// Facets that make a sim::Object a view, a part, supplemental geometry, an
// object that builds its own path, or a UI-active drafting object with its
// drafting context.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "SimObject.h"
#include "ZYNIBuildPath.h"
#include "ZYNIDftContextManager.h"
#include "ZYNIDibBuildPathFromView.h"
#include "ZYNIDibView.h"
#include "ZYNIDifSupplementalGeometryInstance.h"
#include "ZYNIPrtPart.h"

namespace sim::drafting {

class DibViewFacet : public ZYNIDibView {};
class PartFacet : public ZYNIPrtPart {};
class SupplementalGeometryFacet : public ZYNIDifSupplementalGeometryInstance {};

// A path of objects that a facet hands out without owning them (a facet that
// kept references to the objects of its own path would keep its owner
// alive).
using Chain = std::vector<ZYNBaseUnknown*>;
ZYNPathElement PathOf(const Chain& chain);

// The drafting context of a UI-active object. Null or empty members mean
// "none": the out pointer or path is then left as it was.
class ContextManagerFacet : public ZYNIDftContextManager {
 public:
  HRESULT GetActiveSheet(const IID& iid, void** out) override { return Give(sheet, iid, out); }
  HRESULT GetActiveSheetPath(ZYNFrmEditor* editor, ZYNPathElement& path) override;
  HRESULT GetActiveView(const IID& iid, void** out) override { return Give(view, iid, out); }
  HRESULT GetActiveViewPath(ZYNFrmEditor* editor, ZYNPathElement& path) override;

  ZYNBaseUnknown* sheet = nullptr;  // not owned
  ZYNBaseUnknown* view = nullptr;   // not owned
  Chain sheetPath;
  Chain viewPath;
  // The editors the path operations were given, in order.
  std::vector<ZYNFrmEditor*> editorsSeen;

 private:
  static HRESULT Give(ZYNBaseUnknown* object, const IID& iid, void** out);
};

// Completes a path with `tail` (by default the owner object) and answers
// `answer`.
class BuildPathFromViewFacet : public ZYNIDibBuildPathFromView {
 public:
  HRESULT CompletePath(ZYNPathElement& path) override;
  Chain tail;
  HRESULT answer = S_OK;
};

// Builds a new path: the base path followed by `tail` (by default the owner
// object), and answers `answer`. On a failure answer it still leaves the path
// in the out pointer when `leavePathOnFailure` is set.
class BuildPathFacet : public ZYNIBuildPath {
 public:
  HRESULT ExtractPathElement(ZYNPathElement* base, ZYNPathElement** out) override;
  Chain tail;
  HRESULT answer = S_OK;
  bool leavePathOnFailure = false;
};

}  // namespace sim::drafting
