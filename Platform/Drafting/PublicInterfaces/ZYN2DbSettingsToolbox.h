// The platform's settings services of drafting objects.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYN2DbSettingsToolbox {
 public:
  // The name of the settings repository of the drafting object; empty for a
  // null object or one that names none.
  static ZYNString GetRepositoryName(ZYNBaseUnknown* object);
};
