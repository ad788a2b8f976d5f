// Entry points of the knowledge services.
#pragma once

#include "ZYNICkeScalesServices.h"

class ZYNGlobalFunctions2 {
 public:
  // The scales services, or a null handle when the knowledge services are
  // not there.
  static ZYNICkeScalesServices_var GetScalesServices();
};
