// What the stand-in's visualisation shows of a 2D element: the box its
// representation covers, in the coordinates of its view.
#pragma once

#include "ZYN2DBoundingBox.h"
#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DVisuExtent;

class ZYNI2DVisuExtent : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DVisuExtent, ZYNBaseUnknown)
 public:
  virtual HRESULT Get2DVisuExtent(ZYN2DBoundingBox& box) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DVisuExtent);
