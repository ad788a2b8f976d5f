// Steers the visualisation of the stand-in: the rule its view-mode functions
// follow, the appearance option and the visualisation manager.
#pragma once

#include "SimGuard.h"

#include "ZYNBaseUnknown.h"

namespace sim::visu {

// The view-mode functions:
//   ZYNVizGetValidRepFilterViewMode(m, ...)     = m & repFilterValid
//   ZYNVizGetValidViewerViewMode(r, ..., v)     = (r | v) & viewerAllowed
//   ZYNVizValidateRepFilterViewerViewMode(a, b) = lacking b & ~a & viewerSensitive,
//                                                 conflict when lacking is not 0
struct ViewModeRule {
  int repFilterValid = ~0;
  int viewerAllowed = ~0;
  int viewerSensitive = 0x800 | 0x4;
};
// Back to the default rule on reset.
void SetViewModeRule(const ViewModeRule& rule);

// Off by default.
void SetAppearanceViewMode(bool on);

// The session has a visualisation manager by default.
void SetVisManagerAvailable(bool available);
// What SearchAndCommit answers (S_OK by default); a failure is not journalled.
void SetCommitAnswer(HRESULT answer);

}  // namespace sim::visu
