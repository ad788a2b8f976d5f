// Bounds of what a view shows.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDfsBoundsToolbox {
 public:
  // What a bounds status says.
  enum BoundsStatus {
    NothingShown = 0,      // the outputs hold no box
    ShownGeometry = 2,     // the box of the view's shown elements
    GeometryAndFrame = 3,  // that box joined with the view's own frame
  };

  // The box, in view coordinates, of the view's elements (its children,
  // ZYNINavigateObject) that are shown (show attribute 0, or no visualisation
  // properties) and have a 2D extent (ZYNI2DVisuExtent); a view that has an
  // extent of its own adds it as its frame. E_FAIL, outputs untouched, for a
  // null view or one without children to walk.
  static HRESULT ComputeViewVisuBounds(ZYNBaseUnknown* view, int& status, double& xmin, double& xmax, double& ymin,
                                       double& ymax);

  ZYNDfsBoundsToolbox() = delete;
};
