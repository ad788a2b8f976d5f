/*
 * Picks an object's settings repository name: the object's own answer first, otherwise one chosen
 * by late type.
 */
#include "ZYN2DbSettingsToolbox.h"

#include <string>

#include "ZYNIDftSettingsRepository.h"

const IID IID_ZYNIDftSettingsRepository = {
    0x5A1E0001, 0x2D00, 0x4B00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

ZYNString ZYN2DbSettingsToolbox::GetRepositoryName(ZYNBaseUnknown* object) {
  if (!object) return ZYNString();
  if (ZYNIDftSettingsRepository_var owner = object) return owner->GetSettingsRepositoryName();
  std::string lateType = object->GetImpl()->GetLateType();
  // The size test comes first: on a shorter name, size() - 3 would wrap and compare would throw.
  bool layout = lateType.size() >= 3 && lateType.compare(lateType.size() - 3, 3, "2DL") == 0;
  return layout ? "ZYN2DLToolsOptions" : "DraftingOptions";
}
