// The display area of a view: the rectangle of the view that is shown, in
// view coordinates.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDftReframeAreaDefinition;

class ZYNIDftReframeAreaDefinition : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftReframeAreaDefinition, ZYNBaseUnknown)
 public:
  // Defines the area from `origin` to origin + (width, height): 0 on
  // success, anything else is a failure.
  virtual HRESULT SetAreaDefinition(const ZYNMathPoint2D& origin, double width, double height) = 0;
  // The area from `origin` to origin + (width, height): S_OK when an area is
  // defined, S_FALSE when none is (outputs untouched), negative on failure.
  virtual HRESULT GetAreaDefinition(ZYNMathPoint2D& origin, double& width, double& height) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftReframeAreaDefinition);
