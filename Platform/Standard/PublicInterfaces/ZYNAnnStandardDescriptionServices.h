// Services over the descriptions of an annotation standard.
#pragma once

#include "ZYNDrwDescription.h"

class ZYNAnnStandardDescriptionServices {
 public:
  // The factor by which tolerances of the tolerance description are shown
  // with values of the numerical-display description: S_OK with the factor,
  // S_FALSE with 1.0 when the tolerance is shown as the value is, E_FAIL
  // (factor untouched) for a missing description.
  static HRESULT RetrieveToleranceDisplayFactor(const ZYNDrwDescription* numericalDisplay,
                                                const ZYNDrwDescription* tolerance, double& factor);
};
