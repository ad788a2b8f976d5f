// The framing of a view: a polygon that clips what the view shows, switched
// on or off.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDftFramingDefinition;

class ZYNIDftFramingDefinition : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftFramingDefinition, ZYNBaseUnknown)
 public:
  // Defines the framing polygon from `count` points in view coordinates.
  virtual HRESULT SetFramingPolygon(const ZYNMathPoint2D* points, int count) = 0;
  // Whether the framing is on, how many points its polygon has (0 when none
  // was defined) and whether the polygon was drawn by the user.
  virtual HRESULT GetFramingState(unsigned char& active, int& count, unsigned char& userDefined) = 0;
  virtual void SetFramingActive(unsigned char active) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftFramingDefinition);
