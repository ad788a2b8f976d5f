// The placement of a dimension's value as the value-format panel reads it.
#include "ZYNDrwDimFrameValueFormat.h"

namespace {
constexpr int kUnknownPlacement = -1;
constexpr int kExplicitPlacement = 1;
}  // namespace

int ZYNDrwDimFrameValueFormat::GetInOutValueMode(ZYNIDrwDimDimension_var dimension) {
  if (!dimension) return kUnknownPlacement;
  unsigned char automatic = 0;
  if (SUCCEEDED(dimension->IsAutomaticPositionAvailable(automatic)) && automatic) {
    int state = 0;
    // A state that cannot be read says nothing of the placement.
    if (FAILED(dimension->GetValuePositionState(state))) return kUnknownPlacement;
    if (state != kExplicitPlacement) return 0;
  }
  unsigned char inOut = 0;
  if (FAILED(dimension->IsInOutPositionAvailable(inOut)) || !inOut) return kUnknownPlacement;
  int position = kUnknownPlacement;
  if (FAILED(dimension->GetInOutPosition(position))) return kUnknownPlacement;
  return position;
}
