// Record levels of the record-and-replay facility.
#include "ZYNRecord.h"

#include <cstdlib>

#include "SimRecords.h"

namespace {
// One log for all records, in the order of writing and with repeats, whereas `_levels` keeps only
// the last value of each name.
std::vector<std::pair<std::string, int>>& Written() {
  static auto* written = new std::vector<std::pair<std::string, int>>();
  return *written;
}
}  // namespace

// Writing "a" as 1 and then as 2 leaves the single level 2 but two entries in the log.
HRESULT ZYNRecord::SetLevel(const char* name, int level) {
  if (!name) return E_INVALIDARG;
  if (!_capturing) return E_FAIL;
  _levels[name] = level;
  Written().emplace_back(name, level);
  return S_OK;
}

HRESULT ZYNRecord::GetLevel(const char* name, int& level) const {
  if (!name) return E_INVALIDARG;
  auto found = _levels.find(name);
  if (found == _levels.end()) return S_FALSE;
  level = found->second;
  return S_OK;
}

namespace sim::records {

// Goes past SetLevel on purpose of effect: it works outside a capture too and leaves the log of
// written levels alone. Does nothing without a main record.
void StoreLevel(const std::string& name, int level) {
  if (ZYNRecord* record = ZYNRecord::GetMain()) record->_levels[name] = level;
}

std::vector<std::pair<std::string, int>> WrittenLevels() { return Written(); }

// Null when the variable is unset or its text has none of the forms tested here.
std::unique_ptr<ZYNRecord> MainRecordFromEnvironment() {
  const char* value = std::getenv("ZYN_SIM_MAIN_RECORD");
  if (!value) return nullptr;
  std::string text(value);
  if (text == "idle") return std::make_unique<ZYNRecord>(false, false);
  if (text == "capture") return std::make_unique<ZYNRecord>(true, false);
  if (text == "replay") return std::make_unique<ZYNRecord>(false, true);
  const std::string prefix = "replay:";
  std::size_t equal = text.find('=');
  if (text.rfind(prefix, 0) != 0 || equal == std::string::npos) return nullptr;
  auto record = std::make_unique<ZYNRecord>(false, true);
  // For "replay:depth=3" the prefix is 7 long and '=' is at 12, so the name is the 5 characters
  // "depth" and the level is 3. Text that is not a number gives level 0.
  record->_levels[text.substr(prefix.size(), equal - prefix.size())] = std::atoi(text.c_str() + equal + 1);
  return record;
}

}  // namespace sim::records
