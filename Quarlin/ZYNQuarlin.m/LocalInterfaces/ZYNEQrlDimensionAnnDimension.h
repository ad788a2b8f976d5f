// The measuring-mode interface on 3D dimensions (AnnDimension).
#pragma once

#include "ZYNQrlDimensionAdapt.h"

// A 3D dimension with a leader is measured along it (mode 8), and radius,
// distance and hole dimensions may be.
class ZYNEQrlDimensionAnnDimension : public ZYNQrlDimensionAdapt {
  ZYN_DECLARE_CLASS(ZYNEQrlDimensionAnnDimension)
 public:
  ZYNQrlDimMeasuringMode GetMeasuringMode() override;
  void GetAllowedMeasuringModes(ZYNRawCollint& modes) override;
  HRESULT AddLeader() override;
};

ZYNBaseUnknown* CreateBOAZYNIQrlDimensionZYNEQrlDimensionAnnDimension();
