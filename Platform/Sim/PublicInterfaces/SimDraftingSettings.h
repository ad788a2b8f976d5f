// Tells which settings repository a stand-in drafting object belongs to.
#pragma once

#include "SimGuard.h"

#include <string>

#include "SimObject.h"
#include "ZYNIDftSettingsRepository.h"

namespace sim::drafting {

class SettingsRepositoryFacet : public ZYNIDftSettingsRepository {
 public:
  explicit SettingsRepositoryFacet(std::string name) : repository(std::move(name)) {}
  ZYNString GetSettingsRepositoryName() override { return repository; }
  std::string repository;
};

// Gives the object the repository, replacing the one it had.
inline void SetSettingsRepository(Object& object, const std::string& repository) {
  if (auto* facet = object.Get<SettingsRepositoryFacet>())
    facet->repository = repository;
  else
    object.Add<SettingsRepositoryFacet>(repository);
}

}  // namespace sim::drafting
