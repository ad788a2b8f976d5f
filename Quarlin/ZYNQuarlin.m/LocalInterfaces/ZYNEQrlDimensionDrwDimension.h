// The measuring-mode interface on 2D dimensions (DrwDimension).
#pragma once

#include "ZYNQrlDimensionAdapt.h"

// The adapter's answers, unchanged.
class ZYNEQrlDimensionDrwDimension : public ZYNQrlDimensionAdapt {
  ZYN_DECLARE_CLASS(ZYNEQrlDimensionDrwDimension)
};

ZYNBaseUnknown* CreateBOAZYNIQrlDimensionZYNEQrlDimensionDrwDimension();
