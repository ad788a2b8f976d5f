// A drafting annotation: its position in the coordinates of its view.
#pragma once

#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDftAnnotation;

class ZYNIDftAnnotation : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftAnnotation, ZYNBaseUnknown)
 public:
  // Moves the annotation to `position`; `reference`, when given, is the
  // element the position is relative to.
  virtual HRESULT SetPosition(const ZYNMathPoint2D& position, ZYNBaseUnknown* reference) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftAnnotation);
