// The grid of a working support, shared by the command-availability rules
// and the 3D-grid tools.
#pragma once

#include "ZYNBaseUnknown.h"

// The grid of `support`, a working support or an assembly occurrence that
// stands for one: S_OK with the grid; E_INVALIDARG when it is neither,
// E_FAIL when it has no grid (the output untouched then).
HRESULT ZYNQrlGetWorkingSupportGrid(const ZYNBaseUnknown_var& support, ZYNBaseUnknown_var& grid);
