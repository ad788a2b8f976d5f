// The platform's official variables: installation-level values such as the
// installation directories ("ZYNInstallPath").
#pragma once

#include "ZYNUnicodeString.h"

// The value of the variable as text; empty when the platform does not define it.
ZYNUnicodeString ZYNGetOfficialVariable(const char* name);
