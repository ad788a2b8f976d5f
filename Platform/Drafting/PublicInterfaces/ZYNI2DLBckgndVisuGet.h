// Reads the background visualisation of a 2D-layout view's clipping.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLBckgndVisuGet;

class ZYNI2DLBckgndVisuGet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLBckgndVisuGet, ZYNBaseUnknown)
 public:
  // Non-zero when the view shows its 3D background.
  virtual unsigned char IsBackgroundShown() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLBckgndVisuGet);
