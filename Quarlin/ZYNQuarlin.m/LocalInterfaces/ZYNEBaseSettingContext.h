// The settings location of the objects of the product-data layout model.
#pragma once

#include "ZYNIDbcSettingContext.h"

class ZYNEBaseSettingContext : public ZYNIDbcSettingContext {
  ZYN_DECLARE_CLASS(ZYNEBaseSettingContext)
 public:
  // 3D annotation when the object's layout says so, else product-data drafting.
  ZYNDbcSettingsLocation GetSettingsLocation() override;
};

ZYNBaseUnknown* CreateBOAZYNIDbcSettingContextZYNEBaseSettingContext();
