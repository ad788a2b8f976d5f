/*
 * Looks up texts in a process-wide table that DefineValue fills and a reset empties.
 */
#include "ZYNRscCatalog.h"

#include <map>

#include "SimReset.h"
#include "SimResourceCatalogs.h"

namespace {
std::map<std::string, std::string>& Values() {
  static auto* values = new std::map<std::string, std::string>();
  return *values;
}
const bool g_reset = sim::RegisterReset([] { Values().clear(); });
}  // namespace

ZYNString ZYNRscCatalog::BuildValue(const ZYNString& catalog, const ZYNString& key) {
  // Catalog "Dlg" and key "Title" look up "Dlg.Title"; without an entry, that joined name is
  // itself the result, so callers don't get an error.
  std::string full = std::string(catalog) + "." + std::string(key);
  auto found = Values().find(full);
  return ZYNString(found != Values().end() ? found->second : full);
}

namespace sim::resources {
void DefineValue(const std::string& catalog, const std::string& key, const std::string& value) {
  // Defining the same pair again replaces its earlier value.
  Values()[catalog + "." + key] = value;
}
}  // namespace sim::resources
