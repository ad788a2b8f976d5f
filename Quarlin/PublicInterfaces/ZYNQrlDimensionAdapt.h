// Base of the measuring-mode answers of dimensions, for other libraries to
// derive from: the modes come from the platform's dimension model and
// services; adding a leader is not offered.
#pragma once

#include "ZYNIQrlDimension.h"

class ZYNQrlDimensionAdapt : public ZYNIQrlDimension {
  ZYN_DECLARE_CLASS(ZYNQrlDimensionAdapt)
 public:
  ZYNQrlDimensionAdapt();
  ~ZYNQrlDimensionAdapt() override;

  ZYNQrlDimMeasuringMode GetMeasuringMode() override;
  void GetAllowedMeasuringModes(ZYNRawCollint& modes) override;
  // E_NOTIMPL.
  HRESULT AddLeader() override;
};
