#include "ZYNAnnStandardDescriptionServices.h"

#include <cmath>

#include "SimReset.h"
#include "SimStandard.h"

namespace {
HRESULT g_failure = S_OK;
const bool g_reset = sim::RegisterReset([] { g_failure = S_OK; });

// The parameter of a tolerance description that holds its display factor;
// factors this close to 1 show tolerances as the value is.
constexpr const char* kDisplayFactorKey = "TolDispFact";
constexpr double kUnitFactorGap = 0.000001;
}  // namespace

HRESULT ZYNAnnStandardDescriptionServices::RetrieveToleranceDisplayFactor(const ZYNDrwDescription* numericalDisplay,
                                                                          const ZYNDrwDescription* tolerance,
                                                                          double& factor) {
  if (!numericalDisplay || !tolerance) return E_FAIL;
  if (FAILED(g_failure)) return g_failure;
  double read = 1.0;
  const ZYNDrwSTDValue* value = tolerance->GetValue(kDisplayFactorKey);
  if (value && SUCCEEDED(value->AsDouble(read)) && std::fabs(read - 1.0) > kUnitFactorGap) {
    factor = read;
    return S_OK;
  }
  factor = 1.0;
  return S_FALSE;
}

void sim::standard::FailToleranceDisplayFactor(HRESULT failure) { g_failure = failure; }
