// Shows a 2D-layout view in the 3D or hides it there.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DL3DVisualizationSet;

class ZYNI2DL3DVisualizationSet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DL3DVisualizationSet, ZYNBaseUnknown)
 public:
  virtual HRESULT SetVisibleIn3D(unsigned char visible) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DL3DVisualizationSet);
