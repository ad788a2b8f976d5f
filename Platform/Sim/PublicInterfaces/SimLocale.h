// Configures the user's locale of the stand-in (back to its defaults on
// reset).
#pragma once

#include "SimGuard.h"

namespace sim::locale {
// The decimal character ZYNSysGetLocalDecimalChar gives ('.' by default).
void SetDecimalChar(wchar_t decimal);
// Whether it can be read at all (yes by default).
void SetDecimalCharReadable(bool readable);
}  // namespace sim::locale
