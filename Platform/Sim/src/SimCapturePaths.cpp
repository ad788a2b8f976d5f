/*
 * Position facets report preset placements, and NewLayoutCapture wires up a layout, a sheet
 * instance and a capture instance. The capture instance names its capture through two facets,
 * which must point to the same object. Path() runs from the layout down to the element and leaves
 * out the capture itself.
 */
#include "SimCapturePaths.h"

#include "SimAnnotationSets.h"
#include "SimDraftingAvailability.h"
#include "SimPLM.h"
#include "SimSheetProperties.h"

namespace sim::drafting {

HRESULT Position2DFacet::GetScale(double& out) {
  if (FAILED(scaleAnswer)) return scaleAnswer;
  out = scale;
  return S_OK;
}

HRESULT Position2DFacet::GetOrigin(ZYNMathPoint2D& out) {
  out = origin;
  return S_OK;
}

HRESULT Position2DFacet::GetAngle(double& out) {
  out = angle;
  return S_OK;
}

HRESULT Position3DFacet::GetPlane(ZYNMathPlane*& out) {
  // Each call allocates a copy for the caller to delete; without a plane the pointer is null
  // although the answer is S_OK.
  out = givesPlane ? new ZYNMathPlane(plane) : nullptr;
  return S_OK;
}

ZYNPathElement LayoutCapture::Path() const {
  ZYNPathElement path;
  for (Object* o : {layout.get(), sheetInstance.get(), captureInstance.get(), element.get()}) path.AddChildElement(o);
  return path;
}

LayoutCapture NewLayoutCapture() {
  LayoutCapture c;
  c.layout = Object::Make("Layout2D");
  c.sheetInstance = Object::Make("DifSheetInstance");
  c.sheetInstance->Add<SheetInstanceFacet>()->layout = c.layout.get();
  // A borrowed pointer: the facet belongs to the sheet instance.
  c.sheetPosition = c.sheetInstance->Add<Position2DFacet>();

  c.capture = Object::Make("DifCapture");
  c.capture->Add<CaptureFacet>();
  c.capture->Add<plm::NavReferenceFacet>();
  c.capturePosition = c.capture->Add<Position2DFacet>();

  c.captureInstance = Object::Make("DifCaptureInstance");
  c.captureInstance->Add<CaptureInstanceFacet>()->capture = c.capture.get();
  c.captureInstance->Add<plm::NavInstanceFacet>()->reference = c.capture.get();
  c.plane = c.captureInstance->Add<Position3DFacet>();

  c.element = Object::Make("DrwAnnotation");
  return c;
}

}  // namespace sim::drafting
