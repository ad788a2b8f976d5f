// Dots over a polygon, `pitch` apart in rows from its lower-left corner
// (`offset` up); staggered: every second row half a pitch aside.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDrwFillRep.h"

class ZYNDrwDottingRep : public ZYNDrwFillRep {
 public:
  // Null when the platform cannot make it.
  static ZYNDrwDottingRep* CreateRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                     double offset, double pitch, int staggered, int patternType, int number,
                                     ZYNBaseUnknown* handle);
  double offset, pitch;
  int staggered, patternType, number;

 private:
  ZYNDrwDottingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes, double offset,
                   double pitch, int staggered, int patternType, int number);
};
