// May an element or its view be edited; plane of a view's sketch.
#pragma once

#include "ZYNIView.h"
#include "ZYNMathPlane.h"
#include "ZYNPathElement.h"

class ZYNDbcViewEditability {
 public:
  // S_OK editable, S_FALSE not editable, E_UNEXPECTED when it cannot be told.
  static HRESULT IsEditable(ZYNPathElement* path);
  // The plane of the view's sketch; the plane is untouched on failure.
  static HRESULT GetMathPlaneFromView(ZYNIView_var& view, ZYNMathPlane& plane);
};
