// The user's locale settings of the system runtime.
#pragma once

#include "ZYNBaseUnknown.h"

// The character that separates the integer part of a number from its
// fractional part in the user's locale. A failure leaves `decimal` as it was.
HRESULT ZYNSysGetLocalDecimalChar(wchar_t& decimal);
