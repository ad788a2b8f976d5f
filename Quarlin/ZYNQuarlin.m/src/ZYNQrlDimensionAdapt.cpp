#include "ZYNQrlDimensionAdapt.h"

#include "ZYNDrwDimServices.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlDimensionAdapt, ZYNIQrlDimension::MetaObject())

ZYNQrlDimensionAdapt::ZYNQrlDimensionAdapt() = default;
ZYNQrlDimensionAdapt::~ZYNQrlDimensionAdapt() = default;

// Only the mode is wanted of the model's answer, whose result is not read:
// the out-values are zeroed so that a failed read gives 0.
ZYNQrlDimMeasuringMode ZYNQrlDimensionAdapt::GetMeasuringMode() {
  ZYNIDrwDimDimensionMdl_var model = ZYNQRL_QUERY(ZYNIDrwDimDimensionMdl, GetImpl());
  if (!model) return ZYNQrlDimMeasuringMode{};
  int mode = 0;
  int second = 0;
  double value[2] = {0, 0};
  model->GetMeasureMode(mode, second, value);
  return static_cast<ZYNQrlDimMeasuringMode>(mode);
}

// A dimension without the 2D interface gets what the services answer for
// none.
void ZYNQrlDimensionAdapt::GetAllowedMeasuringModes(ZYNRawCollint& modes) {
  ZYNIDrwDimDimension_var dimension(GetImpl());
  ZYNRawCollint measureModes;
  ZYNRawCollint repModes;
  ZYNDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(dimension, measureModes, repModes);
  modes = measureModes;
}

HRESULT ZYNQrlDimensionAdapt::AddLeader() { return E_NOTIMPL; }
