// Whether a dimension can drive the geometry it measures.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNAnnDrivingDimServices {
 public:
  // Non-zero when the dimension can be made driving; 0 for a null object.
  static int CanDrive(ZYNBaseUnknown* dimension);
};
