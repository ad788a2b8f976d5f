// The model tolerances that comparisons of drafting values use.
#pragma once

#include "ZYNBaseUnknown.h"

// Kinds of model tolerance, by the platform's numbers.
enum DibToleranceType : int {
  DibLengthTolerance = 3,  // two lengths (mm) closer than this are equal
};

class ZYNDibTolerances {
 public:
  // The tolerances of the object's model; without an object, the session's.
  explicit ZYNDibTolerances(ZYNBaseUnknown* object = nullptr);

  // The tolerance of that kind; 0.0 for a number the platform does not know.
  double GetTolerance(int type) const;
};
