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
  // The tolerances of a model of that scale: the length range (types 0, the
  // largest, and 1, the smallest length) grows with it.
  explicit ZYNDibTolerances(double scale);

  // The scale of the object's model; 1 without an object.
  static double GetScaleFromObject(ZYNBaseUnknown* object);

  // The tolerance of that kind; 0.0 for a number the platform does not know.
  double GetTolerance(int type) const;

 private:
  double _scale = 1.0;
};
