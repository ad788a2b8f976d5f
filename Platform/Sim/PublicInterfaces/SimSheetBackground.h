// The background colours of sheets.
#pragma once

#include "SimGuard.h"

#include "SimObject.h"

namespace sim::drafting {
// What ZYNDftVisuToolbox::GetSheetBackgroundColor reads of an object.
class SheetBackgroundFacet : public ZYNBaseUnknown {
 public:
  float color[3] = {1, 1, 1};
  int mode = 0;
};
// Gives the object (a sheet) that background colour, components 0 to 1.
void SetSheetBackground(Object& sheet, float red, float green, float blue);
}  // namespace sim::drafting
