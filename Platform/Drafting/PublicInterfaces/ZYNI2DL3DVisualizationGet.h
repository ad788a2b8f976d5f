// Whether a 2D-layout view is shown in the 3D.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DL3DVisualizationGet;

class ZYNI2DL3DVisualizationGet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DL3DVisualizationGet, ZYNBaseUnknown)
 public:
  virtual HRESULT IsVisibleIn3D(unsigned char& visible) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DL3DVisualizationGet);
