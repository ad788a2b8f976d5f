// Which setting repository applies to a drafting object.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYN2DbSettingsToolbox {
 public:
  // The name of the object's setting repository, or null when it has none.
  static const char* GetRepositoryName(ZYNBaseUnknown* object);
};
