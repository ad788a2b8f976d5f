// A polygon filled with the drawn colour of its attributes.
#pragma once

#include "ZYNDrwFillRep.h"

class ZYNDrwColoringRep : public ZYNDrwFillRep {
 public:
  // Null when the platform cannot make it.
  static ZYNDrwColoringRep* CreateRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                      int patternType, int first, int second, int third);
  int patternType, first, second, third;

 private:
  ZYNDrwColoringRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes, int patternType,
                    int first, int second, int third);
};
