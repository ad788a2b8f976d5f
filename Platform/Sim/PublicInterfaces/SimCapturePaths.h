// Captures shown on 2D-layout sheets: 2D placements, the planes of capture
// instances, and a layout whose sheet instance shows a capture instance
// through which an element is picked.
#pragma once

#include "SimGuard.h"

#include "SimObject.h"
#include "ZYNIDibPosition2D.h"
#include "ZYNIDibPosition3D.h"
#include "ZYNPathElement.h"

namespace sim::drafting {

class Position2DFacet : public ZYNIDibPosition2D {
 public:
  HRESULT GetScale(double& out) override;
  HRESULT GetOrigin(ZYNMathPoint2D& out) override;
  HRESULT GetAngle(double& out) override;
  ZYNMathPoint2D origin;
  double angle = 0;  // radians
  double scale = 1;
  HRESULT scaleAnswer = S_OK;  // a failure leaves the scale unwritten
};

// Hands out a copy of `plane`, or no plane at all.
class Position3DFacet : public ZYNIDibPosition3D {
 public:
  HRESULT GetPlane(ZYNMathPlane*& out) override;
  ZYNMathPlane plane;
  bool givesPlane = true;
};

// Layout (root) -> sheet instance -> capture instance -> element. The
// capture instance is an instance of `capture` (product-data reference) and
// stands on the plane of `plane`; the sheet is placed in the layout by
// `sheetPosition`, the capture on the sheet by `capturePosition` (its
// scale: the capture's).
struct LayoutCapture {
  Ref<Object> layout, sheetInstance, captureInstance, capture, element;
  Position2DFacet* sheetPosition = nullptr;
  Position2DFacet* capturePosition = nullptr;
  Position3DFacet* plane = nullptr;
  // Root to element.
  ZYNPathElement Path() const;
};
LayoutCapture NewLayoutCapture();

}  // namespace sim::drafting
