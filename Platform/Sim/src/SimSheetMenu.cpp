/*
 * Reports a preset activation state, leaving the caller's value untouched when the preset answer
 * fails.
 */
#include "SimSheetMenu.h"

namespace sim::drafting {

HRESULT PrintAreaStateFacet::GetActivationState(unsigned char& state) {
  if (SUCCEEDED(answer)) state = active;
  return answer;
}

}  // namespace sim::drafting
