// Answered by the 2D visualisation of geometry: what a 2D manipulation adapter
// looks for among the objects it may move, and what draws an object.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN2DRep;

extern const IID IID_ZYNI2DGeoVisu;

class ZYNI2DGeoVisu : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DGeoVisu, ZYNBaseUnknown)
 public:
  // A new representation of the object (the caller destroys it), or null.
  virtual ZYN2DRep* BuildRep() { return nullptr; }
  // The representation the visualisation keeps for the object once it is
  // attached to a viewpoint (still the object's), or null.
  virtual ZYN2DRep* GiveRep() { return nullptr; }
};
ZYN_DECLARE_HANDLE(ZYNI2DGeoVisu);
