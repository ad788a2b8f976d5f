// What generated drafting objects need of their 3D model.
#pragma once

#include "ZYNLists.h"

class ZYNDftGenModelToolbox {
 public:
  // 1 when the 3D model the object was generated from must be
  // loaded before the object can be updated; the models to load are
  // appended to `models` (those listed already are not appended again).
  static unsigned char GetIfNeedToLoad3DSpec(ZYNBaseUnknown* object, ZYNListValZYNBaseUnknown_var& models);
};
