// Which elements the platform's multi-view sub-menu answers for.
#pragma once

#include "SimGuard.h"

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

namespace sim::menu {
// From now until the next sim::Reset(), ZYNSubMenuMultiViewDefault::GetMenu
// answers for the element (any handle on the same component) a new starter
// named `itemName`, bound to `headerName` when one is given. The stand-in
// keeps a reference to the element until the reset.
void SetMultiViewMenu(ZYNBaseUnknown* element, const ZYNString& itemName, const ZYNString& headerName = ZYNString());
}  // namespace sim::menu
