// The platform's one-byte boolean and its 1-based list.
#pragma once

#include "ZYNLists.h"

using ZYNBoolean = unsigned char;
using ZYNListValZYNBoolean = ZYNListVal<ZYNBoolean>;
