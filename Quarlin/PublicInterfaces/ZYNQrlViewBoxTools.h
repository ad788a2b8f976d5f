// Boxes around views: the box in space that encloses the 3D background of a
// 2D-layout view, the 2D bounds of a view's visualisation or of its 3D grid
// (in view or sheet coordinates), and the hiding of a view's view text
// around such a computation. A box in space is origin + a E1 + b E2 + c E3,
// a, b, c in [0, 1], E1 and E2 in the view plane and E3 the depth; every
// operation that gives one writes the caller's point and three vectors, and
// only on success.
#pragma once

#include "ZYN2DBoundingBox.h"
#include "ZYNDbrViewBoxTools.h"
#include "ZYNIDriFilter.h"
#include "ZYNListValZYNMathPoint2D.h"
#include "ZYNMathAxis.h"
#include "ZYNMathPlane.h"
#include "ZYNPathElement.h"

class ZYNQrlViewBoxTools {
 public:
  // Passed unchanged to the platform's box tool.
  enum CoordinateSystem {
    ContextCoordinates = ZYNDbrViewBoxTools::ContextCoordinates,
    PartCoordinates = ZYNDbrViewBoxTools::PartCoordinates
  };

  // The platform's box of the path's 3D objects, aligned with the plane; its
  // result unchanged.
  static HRESULT Compute3DBackgroundBoundingBox(ZYNPathElement* path, CoordinateSystem system,
                                                const ZYNMathPlane& plane, ZYNMathPoint& origin,
                                                ZYNMathVector vectors[3], ZYNIDriFilter* filter);

  // The smaller of two boxes around the 3D background of the view's path:
  // the platform's box and the cube around the background's bounding sphere
  // (the cube when their volumes are equal). S_FALSE when neither exists,
  // E_UNEXPECTED when the path has no product context.
  static HRESULT Compute3DBackgroundViewBox(ZYNPathElement& path, const ZYNMathPlane& plane, ZYNMathPoint& origin,
                                            ZYNMathVector vectors[3], ZYNIDriFilter* filter);
  // The same box, turned so that its depth follows the plane's normal (flag
  // set) or so that it starts on the side away from the plane (flag 0).
  static HRESULT Compute3DBackgroundViewBox(ZYNPathElement& path, const ZYNMathPlane& plane, unsigned char orientation,
                                            ZYNMathPoint& origin, ZYNMathVector vectors[3], ZYNIDriFilter* filter);

  // A box centred on the axis origin and aligned with the axis, large enough
  // to hold the background box of the plane of its first two directions.
  static HRESULT ComputeViewBoxFromAxisSystem(ZYNPathElement& path, ZYNMathAxis& axis, ZYNMathPoint& origin,
                                              ZYNMathVector vectors[3]);

  // The cube of edge 2r around the sphere, aligned with the plane, its depth
  // running from the side of the sphere away from the plane towards the
  // plane (along the plane's normal with the use-normal flag, or when the
  // centre lies on the plane).
  static HRESULT ComputeViewBoxFromSphere(const ZYNMathPoint& centre, const double& radius, const ZYNMathPlane& plane,
                                          unsigned char useNormal, ZYNMathPoint& origin, ZYNMathVector vectors[3]);

  // The path of the product context that holds the view's 3D background: the
  // father of its representation occurrence, else its part, else its
  // product occurrence. The caller releases the path. E_FAIL when the path
  // has none of these.
  static HRESULT Get3DBackgroundContext(ZYNPathElement& path, ZYNPathElement*& context);

  // The 2D extent of the owner's 3D grid, in view coordinates or, with the
  // sheet flag, sheet coordinates. S_FALSE, the box untouched, when the owner
  // shows no grid on a working support.
  static HRESULT Compute3DGridBounds(const ZYNBaseUnknown_var& owner, unsigned char sheet, ZYN2DBoundingBox& box);

  // The box of the points; the empty box for no point. Coordinates beyond
  // the range of floats are held at the largest float.
  static ZYN2DBoundingBox ComputeBoundingBoxFromPoints(const ZYNListValZYNMathPoint2D& points);

  // The bounds of what the views of a component show (for a view, the view
  // itself): in view coordinates, in those of the component's own view (the
  // context-view flag) and then on the sheet (the sheet flag). Unless the
  // keep-elements flag is set, the sketch's reference elements are hidden
  // during the computation. Views that fail are skipped; no view shown
  // gives the empty box.
  static HRESULT ComputeViewOrSectionVisuBounds(ZYNBaseUnknown_var& view, unsigned char sheet,
                                                unsigned char contextView, unsigned char keepElements,
                                                ZYN2DBoundingBox& box);

  // Hide or show the view's existing view text: S_OK when it changed,
  // S_FALSE when there is none or it was so already.
  static HRESULT HideViewText(ZYNBaseUnknown* view);
  static HRESULT ShowViewText(ZYNBaseUnknown* view);

  // Makes an empty box the point box at the view's origin on the sheet (the
  // view-origin flag) or at (0, 0): S_OK then, S_FALSE for a box that is not
  // empty (left as it is).
  static HRESULT ResetToViewOriginIfEmpty(ZYNBaseUnknown* view, unsigned char viewOrigin, ZYN2DBoundingBox& box);

  ZYNQrlViewBoxTools() = delete;

 private:
  // The cube around the bounding sphere of the context path's leaf, in the
  // mechanical part's coordinates.
  static HRESULT Compute3DBackgroundBoundingSphere(ZYNPathElement* path, const ZYNMathPlane& plane,
                                                   ZYNMathPoint& origin, ZYNMathVector vectors[3]);
};
