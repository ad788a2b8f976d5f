// Services over view boxes: the principal view and its plane, and the views
// arranged around a view.
#pragma once

#include "ZYNIDibViewBox.h"

class ZYNDibViewBoxToolbox {
 public:
  // The box's principal view and the plane it is drawn on: through the
  // box's axis position, along the box's first two directions. E_FAIL,
  // outputs untouched, for a null box or one that cannot be read.
  static HRESULT GetPrimaryViewProp(const ZYNIDibViewBox_var& box, DifViewType& type, ZYNMathPlane& plane);

  // The sides of a view, as the views stand around it on a sheet.
  enum Side { Above = 0, Below = 1, LeftOf = 2, RightOf = 3 };
  // The view placed on `side` of a principal `view` (front 1 to rear 6).
  // E_FAIL, the type untouched, for a null box, another view type or side.
  static HRESULT GetRelatedViewType(const ZYNIDibViewBox_var& box, DifViewType view, int side, DifViewType& related);

  ZYNDibViewBoxToolbox() = delete;
};
