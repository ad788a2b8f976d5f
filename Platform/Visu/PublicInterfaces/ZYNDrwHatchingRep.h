// Parallel lines over a polygon at `angle` degrees, `pitch` apart, the first
// `offset` from the origin across them. Pattern type 1 is a vector motif
// described by `text` at scale `factor`: recorded, not drawn.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDrwFillRep.h"
#include "ZYNUnicodeString.h"

class ZYNDrwHatchingRep : public ZYNDrwFillRep {
 public:
  // Null when the platform cannot make it.
  static ZYNDrwHatchingRep* CreateRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes,
                                      int singleLine, double angle, double pitch, double offset, int patternType,
                                      int number, ZYNBaseUnknown* handle, const ZYNUnicodeString& text,
                                      double factor);
  int singleLine;
  double angle, pitch, offset;
  int patternType, number;
  ZYNUnicodeString text;
  double factor;

 private:
  ZYNDrwHatchingRep(const float* points, int pointCount, const ZYNGraphicAttributeSet& attributes, int singleLine,
                    double angle, double pitch, double offset, int patternType, int number,
                    const ZYNUnicodeString& text, double factor);
};
