// Facets of the 3D-annotation infrastructure: annotation-set sessions,
// capture instances, the visualisation-annotation filters of a capture,
// support planes and 2D symbols.
#pragma once

#include <vector>

#include "SimGuard.h"

#include <array>
#include <memory>

#include "DIFIFilterAccess.h"
#include "SimObject.h"
#include "SimSupportPlanes.h"
#include "SimVisu.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDifAnnotationSetSession.h"
#include "ZYNIDifCaptureInstance.h"

namespace sim::drafting {

// The capture is not owned: it usually keeps filters holding paths through
// the element that carries this facet.
class AnnotationSetSessionFacet : public ZYNIDifAnnotationSetSession {
 public:
  ZYNBaseUnknown_var GetCurrentCapture() override { return ZYNBaseUnknown_var(capture); }
  ZYNBaseUnknown* capture = nullptr;  // not owned
};

class CaptureInstanceFacet : public ZYNIDifCaptureInstance {
 public:
  ZYNBaseUnknown_var GetCapture() override { return ZYNBaseUnknown_var(capture); }
  ZYNBaseUnknown* capture = nullptr;  // not owned
};

using SupportPlaneFacet = mbd::SupportPlaneDataFacet;
class Symbol2DFacet : public ZYNIAnn2DSymbol {
 public:
  HRESULT GetReferences(ZYNListValZYNBaseUnknown_var& out) override {
    for (const ZYNBaseUnknown_var& r : references) out.Append(r);
    return S_OK;
  }
  std::vector<ZYNBaseUnknown_var> references;
};

// The filters of DIFIFilterAccess, in its operation order.
enum class FilterSlot {
  SecondSupportPlane,
  SecondSupplementalGeometry,
  SecondOtherElement,
  FirstSupportPlane,
  FirstSupplementalGeometry,
  FirstOtherElement,
};

// Gives no filter until a test asks for one.
class FilterAccessFacet : public DIFIFilterAccess {
 public:
  ZYNVisAnnotation* GetSecondSupportPlaneFilter() override { return Find(FilterSlot::SecondSupportPlane); }
  ZYNVisAnnotation* GetSecondSupplementalGeometryFilter() override {
    return Find(FilterSlot::SecondSupplementalGeometry);
  }
  ZYNVisAnnotation* GetSecondOtherElementFilter() override { return Find(FilterSlot::SecondOtherElement); }
  ZYNVisAnnotation* GetFirstSupportPlaneFilter() override { return Find(FilterSlot::FirstSupportPlane); }
  ZYNVisAnnotation* GetFirstSupplementalGeometryFilter() override {
    return Find(FilterSlot::FirstSupplementalGeometry);
  }
  ZYNVisAnnotation* GetFirstOtherElementFilter() override { return Find(FilterSlot::FirstOtherElement); }

  // The filter of the slot, made (empty) on first use.
  visu::AnnotationFilter& Filter(FilterSlot slot);

 private:
  visu::AnnotationFilter* Find(FilterSlot slot) const { return _filters[static_cast<std::size_t>(slot)].get(); }
  std::array<std::unique_ptr<visu::AnnotationFilter>, 6> _filters;
};

}  // namespace sim::drafting
