// The lock of edition of the cells of a table that its editor designates,
// over each cell text's own lock. It applies while the table is being
// edited (condition ZYNDftTableLockEditionPreCond).
#pragma once

#include "ZYNIQrlLockEdition.h"

class ZYNEDftTableLockEdition : public ZYNIQrlLockEdition {
  ZYN_DECLARE_CLASS(ZYNEDftTableLockEdition)
 public:
  // The first cell's lock; 0x00040202 when the cells disagree or the range
  // holds more cells than the platform loops over (none read then).
  HRESULT IsEditionLocked(ZYNBoolean& locked) override;
  // Sets every cell that differs, however many; the first failure of a
  // cell's setter is the answer once every cell was visited.
  HRESULT SetEditionLocked(ZYNBoolean locked) override;
};

ZYNBaseUnknown* CreateBOAZYNIQrlLockEditionZYNEDftTableLockEdition();

// Implementation condition, called by name: 1 while the table's editor is
// editing, else 0.
extern "C" int ZYNDftTableLockEditionPreCond(ZYNBaseUnknown* object);
