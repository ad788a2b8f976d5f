/*
 * Answers whether an environment is the connected one by exact text comparison with one
 * process-wide name, which starts as "PRD", can be replaced by SetConnectedEnvironment and returns
 * on reset.
 */
#include "ZYNAdpConnectionServices.h"

#include "SimPLMConnection.h"
#include "SimReset.h"

namespace {
std::string& Environment() {
  static std::string environment = "PRD";
  return environment;
}
const bool g_reset = sim::RegisterReset([] { Environment() = "PRD"; });
}  // namespace

HRESULT ZYNAdpConnectionServices::IsConnected(const ZYNString& environment, unsigned char& connected) {
  connected = environment.c_str() == Environment() ? 1 : 0;
  return S_OK;
}

namespace sim::plm {
void SetConnectedEnvironment(const std::string& environment) { Environment() = environment; }
}  // namespace sim::plm
