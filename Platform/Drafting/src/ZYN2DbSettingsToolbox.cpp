#include "ZYN2DbSettingsToolbox.h"

#include <string>

#include "SimDraftingAvailability.h"

const char* ZYN2DbSettingsToolbox::GetRepositoryName(ZYNBaseUnknown* object) {
  auto* owner = object ? dynamic_cast<sim::Object*>(object->GetImpl()) : nullptr;
  if (!owner) return object ? "DraftingOptions" : nullptr;
  if (const auto* named = owner->Get<sim::drafting::RepositoryNameFacet>())
    return named->none ? nullptr : named->name.c_str();
  std::string lateType = owner->GetLateType();
  bool layout = lateType.size() >= 3 && lateType.compare(lateType.size() - 3, 3, "2DL") == 0;
  return layout ? "ZYN2DLToolsOptions" : "DraftingOptions";
}
