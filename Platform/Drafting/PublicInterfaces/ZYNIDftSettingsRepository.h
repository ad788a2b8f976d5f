// The settings repository that a drafting object belongs to, as the object
// tells it to the platform's settings toolbox.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

extern const IID IID_ZYNIDftSettingsRepository;

class ZYNIDftSettingsRepository : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftSettingsRepository, ZYNBaseUnknown)
 public:
  virtual ZYNString GetSettingsRepositoryName() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftSettingsRepository);
