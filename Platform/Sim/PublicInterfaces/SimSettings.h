// Configures the setting and preference repositories of the stand-in.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "ZYNSettingRepository.h"

namespace sim::settings {
// The repository, made if needed (and no longer missing).
ZYNSysSettingRepository& Repository(const std::string& name);
// GetRepository answers null for that name until the next reset.
void SetMissing(const std::string& name);
void SetInt(const std::string& repository, const std::string& key, std::vector<int> values);
void SetInt(const std::string& repository, const std::string& key, int value);
void SetDouble(const std::string& repository, const std::string& key, std::vector<double> values);
void SetDouble(const std::string& repository, const std::string& key, double value);
void SetText(const std::string& repository, const std::string& key, std::vector<std::string> values);
void SetText(const std::string& repository, const std::string& key, const std::string& value);
void Remove(const std::string& repository, const std::string& key);
void Lock(const std::string& repository, const std::string& key, bool locked = true);
// The integer values stored now (empty when missing or not integers).
std::vector<int> GetInt(const std::string& repository, const std::string& key);
bool Has(const std::string& repository, const std::string& key);

ZYNSysPreferenceRepository& Preferences(const std::string& name);
void SetPreferencesMissing(const std::string& name);
}  // namespace sim::settings
