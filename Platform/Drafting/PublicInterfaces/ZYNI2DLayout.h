// A 2D layout (a layout drawing of the product's 3D views). Its root object
// also answers ZYNIDrawing.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLayout;

class ZYNI2DLayout : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLayout, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DLayout);
