// One visualisation filter of a 2D layout.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLVisuFilterAccess;

class ZYNI2DLVisuFilterAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLVisuFilterAccess, ZYNBaseUnknown)
 public:
  // 1 for a display filter, 0 for a mask filter.
  virtual int GetFilterType() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLVisuFilterAccess);
