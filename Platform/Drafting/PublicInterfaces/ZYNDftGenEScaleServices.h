// Tolerances of the generative drafting, by tolerance context and type.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftGenEScaleServices {
 public:
  // The tolerance of that type (the model tolerance types of
  // ZYNDibTolerances: 4 is the angle tolerance, in radians); the object's
  // model, or the session's without one. The context is the platform's.
  static double GetNewDftGenTolerance(int context, int type, ZYNBaseUnknown* object = nullptr);
  // A tolerance value of that type brought to the generative scale of the
  // object's model (the session's without one).
  static double GetNewDftGenTolerance(int context, int type, double value, ZYNBaseUnknown* object = nullptr);
};
