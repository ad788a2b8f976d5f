// What the dimension and dimension-system sub-menus share: their starters
// (always available, never as siblings), check items, and the interruption
// and clipping items, offered the same way for dimensions and systems.
#pragma once

#include "ZYNCmdAccess.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNString.h"

namespace zyndimmenu {

void AddStarter(ZYNCmdAccess** root, const ZYNString& item, const ZYNString& header);
// Sets the check state on the header when it is a check header.
void SetCheckState(const ZYNString& header, bool checked);
// Sets the check state, then adds the item.
void AddCheckItem(ZYNCmdAccess** root, const ZYNString& item, const ZYNString& header, bool checked);
// The add items always, each remove item when something is interrupted or
// clipped.
void AddInterruptionAndClipping(ZYNCmdAccess** root, bool interrupted, bool clipped);

// The dimension's interruption test (through its extension-line object) and
// its clipping flag; a dimension that cannot answer is neither.
bool IsInterrupted(ZYNIDrwDimDimension& dimension);
bool IsClipped(ZYNIDrwDimDimension& dimension);

}  // namespace zyndimmenu
