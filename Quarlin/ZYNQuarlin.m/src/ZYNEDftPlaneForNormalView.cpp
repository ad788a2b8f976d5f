/*
 * Supplies the plane, origin and normal of a 2D view by asking the view's context for its support
 * plane.
 */
#include "ZYNEDftPlaneForNormalView.h"

#include "ZYNIDbsContextSpecific.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDftPlaneForNormalView, ZYNIPlaneForNormalView, "View2DL", "Section2DL")

void ZYNEDftPlaneForNormalView::GetPlane(ZYNMathPlane& plane) {
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, GetImpl());
  // There is no status to return: without a context, the caller's plane stays as it was.
  if (!context) return;
  context->GetSupportPlane(plane);
}

void ZYNEDftPlaneForNormalView::GetOriginAndNormal(ZYNMathPoint& origin, ZYNMathVector& normal) {
  ZYNMathPlane plane;
  GetPlane(plane);
  origin = plane.GetOrigin();
  normal = plane.GetNormal();
}
