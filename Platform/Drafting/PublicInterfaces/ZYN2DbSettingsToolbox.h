// The platform's settings services of drafting objects.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYN2DbSettingsToolbox {
 public:
  // The name of the settings repository of the drafting object: the one it
  // names itself (ZYNIDftSettingsRepository), else the 2D-layout repository
  // for 2D-layout late types and the drafting one for the others. Empty for
  // a null object or one that names none.
  static ZYNString GetRepositoryName(ZYNBaseUnknown* object);
};
