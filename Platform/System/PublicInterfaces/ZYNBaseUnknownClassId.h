// The class identifier of the root of component objects: asking an object
// for it gives the object itself.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID CLSID_ZYNBaseUnknown;
