#include "ZYN2DbSettingsToolbox.h"

#include "ZYNIDftSettingsRepository.h"

const IID IID_ZYNIDftSettingsRepository = {
    0x5A1E0001, 0x2D00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

ZYNString ZYN2DbSettingsToolbox::GetRepositoryName(ZYNBaseUnknown* object) {
  ZYNIDftSettingsRepository_var owner(object);
  return owner ? owner->GetSettingsRepositoryName() : ZYNString();
}
