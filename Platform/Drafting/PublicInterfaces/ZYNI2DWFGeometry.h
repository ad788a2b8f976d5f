// Generated 2D geometry (wireframe) of a view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DWFGeometry;

class ZYNI2DWFGeometry : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DWFGeometry, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DWFGeometry);
