// Which boundaries of a 2D-layout section enclose each of its sub-views.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLSectionSubViewBounds;

class ZYNI2DLSectionSubViewBounds : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLSectionSubViewBounds, ZYNBaseUnknown)
 public:
  // The 1-based indices of the two boundaries around the sub-view.
  virtual HRESULT GetSubViewBoundaries(ZYNBaseUnknown* subView, int& low, int& high) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLSectionSubViewBounds);
