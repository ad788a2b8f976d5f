// Answered by the visualisation filters that hold a list of filters of their
// own.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLVisuFilters;

class ZYNI2DLVisuFilters : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLVisuFilters, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNI2DLVisuFilters);
