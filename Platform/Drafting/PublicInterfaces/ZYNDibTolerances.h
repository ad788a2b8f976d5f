// The model tolerances that comparisons of drafting values use.
#pragma once

#include "ZYNBaseUnknown.h"

// Kinds of model tolerance, by the platform's numbers.
enum DibToleranceType : int {
  // Two points closer than this are one point.
  DibDistanceTolerance = 1,
  DibLengthTolerance = 3,  // two lengths (mm) closer than this are equal
  // Two directions that make a smaller angle (radians) are one direction.
  DibAngleTolerance = 4,
};

class ZYNDibTolerances {
 public:
  // The tolerances of the object's model; without an object, the session's.
  explicit ZYNDibTolerances(ZYNBaseUnknown* object = nullptr);

  // The tolerance of that kind; 0.0 for a number the platform does not know.
  double GetTolerance(int type) const;
};
