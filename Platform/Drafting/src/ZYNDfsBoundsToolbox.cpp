/*
 * Computes a view's 2D bounds by uniting the extents of its shown children with the view's own
 * extent. The status tells whether the frame took part, or that nothing was found.
 */
#include "ZYNDfsBoundsToolbox.h"

#include <memory>

#include "ZYN2DBoundingBox.h"
#include "ZYNI2DVisuExtent.h"
#include "ZYNINavigateObject.h"
#include "ZYNIVisProperties.h"

namespace {
// Whether the element is shown: hidden ones (show attribute not 0) take no
// place in the bounds; an element without visualisation properties is shown.
bool IsShown(ZYNBaseUnknown* object) {
  ZYNIVisProperties_var properties = object;
  if (!properties) return true;
  ZYNVisPropertiesValues values;
  // If the attributes cannot be read, show stays 0 and the element counts as shown.
  ZYNShowAttribut show = 0;
  if (SUCCEEDED(properties->GetPropertiesAtt(values, 7, 0, 0, 0))) values.GetShowAttr(show);
  return show == 0;
}

// The element's extent, or an empty box.
ZYN2DBoundingBox ExtentOf(ZYNBaseUnknown* object) {
  ZYN2DBoundingBox box;
  ZYNI2DVisuExtent_var extent = object;
  if (!extent || FAILED(extent->Get2DVisuExtent(box))) return ZYN2DBoundingBox();
  return box;
}
}  // namespace

HRESULT ZYNDfsBoundsToolbox::ComputeViewVisuBounds(ZYNBaseUnknown* view, int& status, double& xmin, double& xmax,
                                                   double& ymin, double& ymax) {
  ZYNINavigateObject_var navigate = view;
  if (!navigate) return E_FAIL;
  // The list belongs to this method, and the unique_ptr deletes it on each return.
  std::unique_ptr<ZYNListValZYNBaseUnknown_var> children(navigate->GetChildren());
  if (!children) return E_FAIL;
  ZYN2DBoundingBox shown;
  for (const ZYNBaseUnknown_var& child : *children)
    if (child && IsShown(child)) shown += ExtentOf(child);
  int result = ShownGeometry;
  // The view's own extent is taken without a visibility test.
  ZYN2DBoundingBox frame = ExtentOf(view);
  if (!frame.IsEmpty()) {
    shown += frame;
    result = GeometryAndFrame;
  }
  // With nothing to show the call still succeeds but leaves the four bounds unwritten, so callers
  // must test the status before using them.
  if (shown.IsEmpty()) {
    status = NothingShown;
    return S_OK;
  }
  // The box hands out floats, so the bounds carry single precision.
  float x0, x1, y0, y1;
  shown.GetParameter(x0, x1, y0, y1);
  status = result;
  xmin = x0;
  xmax = x1;
  ymin = y0;
  ymax = y1;
  return S_OK;
}
