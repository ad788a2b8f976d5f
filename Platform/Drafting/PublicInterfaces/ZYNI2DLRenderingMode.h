// The rendering of a 2D-layout view in the layout viewer.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLRenderingMode;

class ZYNI2DLRenderingMode : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLRenderingMode, ZYNBaseUnknown)
 public:
  // The view mode of the viewer that shows the view (view-mode bits).
  virtual HRESULT GetViewerViewMode(int& mode) = 0;
  // Whether the view is shown in a layout viewer whose mode matters.
  virtual bool IsShownInLayoutViewer() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLRenderingMode);
