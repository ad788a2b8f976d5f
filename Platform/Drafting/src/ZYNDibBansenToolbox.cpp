/*
 * Finds the 2D box of an owner's visible content, reads the plane of a working support, and tests
 * whether two planes are parallel within a tolerance.
 */
#include "ZYNDibBansenToolbox.h"

#include <cmath>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SimSketcher.h"
#include "ZYNDfsBoundsToolbox.h"
#include "ZYNIGSMWorkingSupport.h"

HRESULT ZYNDibBansenToolbox::GetBansenOwner2DBoxAuto(ZYNIDibBansenOwner* owner, ZYNMathPoint2D& corner1,
                                                     ZYNMathPoint2D& corner2) {
  if (!owner) return E_FAIL;
  int status = ZYNDfsBoundsToolbox::NothingShown;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  HRESULT hr = ZYNDfsBoundsToolbox::ComputeViewVisuBounds(owner, status, xmin, xmax, ymin, ymax);
  // ComputeViewVisuBounds reports an empty view as a success with NothingShown; here it is a
  // failure, because there are no corners to give.
  if (FAILED(hr) || status == ZYNDfsBoundsToolbox::NothingShown) return E_FAIL;
  corner1 = ZYNMathPoint2D(xmin, ymin);
  corner2 = ZYNMathPoint2D(xmax, ymax);
  return S_OK;
}

HRESULT ZYNDibBansenToolbox::GetWosPlane(const ZYNBaseUnknown_var& support, ZYNMathPlane& plane) {
  ZYNIGSMWorkingSupport_var workingSupport = support;
  if (!workingSupport) {
    // The support may be a descriptor, in which case the object it describes is asked for the
    // interface instead.
    if (PLMIOmbVirtualObjectDescriptor_var descriptor = support) {
      ZYNBaseUnknown_var described;
      // The result needs no test: if nothing is described, workingSupport stays null and the check
      // below fails.
      descriptor->GetDescribedObject(described, ZYNBaseUnknown::ClassId());
      workingSupport = described;
    }
  }
  if (!workingSupport) return E_FAIL;
  // The stand-in's supports keep their plane in their facet.
  const auto* facet = dynamic_cast<const sim::sketcher::WorkingSupportFacet*>(workingSupport.get());
  if (!facet || !facet->plane) return E_FAIL;
  plane = *facet->plane;
  return S_OK;
}

bool ZYNDibBansenToolbox::CheckPlanesCompatibility(const ZYNMathPlane& view, const ZYNMathPlane& support) {
  ZYNMathVector a = view.GetNormal();
  ZYNMathVector b = support.GetNormal();
  // A null normal would give sine 0 and cosine 0, hence an angle of 0, and pass as parallel.
  if (a.SquareNorm() == 0 || b.SquareNorm() == 0) return false;
  // Unit normals: the sine of their angle is the norm of their cross product;
  // the cosine's sign does not matter (a support seen from behind).
  double sine = (a ^ b).Norm();
  double cosine = std::abs(a * b);
  // atan2 works on the ratio, so the lengths of the normals cancel out, and it stays precise for
  // tiny angles. Normals (0,0,1) and (0,0,-1) give sine 0 and cosine 1, so an angle of 0.
  return std::isfinite(sine) && std::atan2(sine, cosine) <= kPlanesAngleTolerance;
}
