// Representations of vector area-fill motifs.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNGraphicAttributeSet.h"
#include "ZYNUnicodeString.h"

class ZYN2DCustomRep;

class ZYNDibDressUpPatternToolBox {
 public:
  // The motif of `description` repeated over the polygons (their points x, y
  // in turn, `pointCounts` of each), turned by `angle` degrees about the
  // lower left corner of their box, one motif `scale` wide, every segment
  // clipped to that box, drawn with the attributes. A description is one
  // segment a line, "L x1 y1 x2 y2" over the unit square (lines are also
  // ended by ';'; blank lines and lines starting with '#' are skipped); one
  // without a segment, or with anything else, is invalid: `valid` 0 and no
  // representation. A valid one gives `valid` 1 and a new representation
  // (the caller's), none when nothing can be drawn (no polygon, a scale not
  // above 0 or not finite). The other arguments are the platform's.
  static HRESULT GetRepFromPattern(int polygonCount, const int* pointCounts, const double* points, double angle,
                                   double first, double second, ZYNBaseUnknown* object, int option,
                                   const ZYNUnicodeString& description, const ZYNGraphicAttributeSet& attributes,
                                   double scale, int& valid, ZYN2DCustomRep*& rep);
};
