// The dictionary of the knowledge services' parameter types.
#pragma once

#include "ZYNIType.h"

class ZYNParmDictionary {
 public:
  // The types of length and angle parameters (null while the knowledge
  // services are not loaded).
  static ZYNIType_var LengthType;
  static ZYNIType_var AngleType;
};
