// Answered by the 2D visualisation of geometry: what a 2D manipulation adapter
// looks for among the objects it may move.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DGeoVisu;

class ZYNI2DGeoVisu : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DGeoVisu, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DGeoVisu);
