#include "ZYNDibBansenToolbox.h"

#include "ZYNDfsBoundsToolbox.h"

HRESULT ZYNDibBansenToolbox::GetBansenOwner2DBoxAuto(ZYNIDibBansenOwner* owner, ZYNMathPoint2D& corner1,
                                                     ZYNMathPoint2D& corner2) {
  if (!owner) return E_FAIL;
  int status = ZYNDfsBoundsToolbox::NothingShown;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  HRESULT hr = ZYNDfsBoundsToolbox::ComputeViewVisuBounds(owner, status, xmin, xmax, ymin, ymax);
  if (FAILED(hr) || status == ZYNDfsBoundsToolbox::NothingShown) return E_FAIL;
  corner1 = ZYNMathPoint2D(xmin, ymin);
  corner2 = ZYNMathPoint2D(xmax, ymax);
  return S_OK;
}
