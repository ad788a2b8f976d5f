// Locks of product-data owners taken through ZYNPLMEditabilityServices.
// Every call is journalled with the owners' names in list order, duplicates
// kept: "plm.status" (owners, result) and "plm.lock" (owners, mode, result).
// An owner that sim::plm::SetReadOnly marked is refused by both.
#pragma once

#include "SimGuard.h"

#include "SimObject.h"

namespace sim::plm {
// Refuses (or accepts again) the lock of an owner that is editable.
void RefuseLock(Object& owner, bool refused = true);
// Whether the owner was locked, and how many times.
int LockCount(const Object& owner);
}  // namespace sim::plm
