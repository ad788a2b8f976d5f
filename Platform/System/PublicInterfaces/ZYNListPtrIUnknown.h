// The list of raw component pointers that services take (no reference held).
#pragma once

#include "ZYNLists.h"

using ZYNListPtrIUnknown = ZYNListPtr<ZYNBaseUnknown>;
