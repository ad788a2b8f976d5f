// The pattern of an area fill and the fill's owner, over the platform's fill.
#pragma once

#include "ZYNIDrwPatternProperties.h"

class ZYNEDrwPatternPropertiesAreaFill : public ZYNIDrwPatternProperties {
  ZYN_DECLARE_CLASS(ZYNEDrwPatternPropertiesAreaFill)
 public:
  // S_OK also for a fill without pattern (a null handle then).
  HRESULT GetPattern(ZYNBaseUnknown_var& pattern) override;
  // The fill's refusal is passed on; S_OK once the fill took the pattern.
  HRESULT SetPattern(const ZYNBaseUnknown_var& pattern) override;
  // E_UNEXPECTED for a fill without owner.
  HRESULT GetOwner(ZYNBaseUnknown_var& owner) override;
};

ZYNBaseUnknown* CreateBOAZYNIDrwPatternPropertiesZYNEDrwPatternPropertiesAreaFill();
